// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// "Schermo grande", for projectors: starts attrattori.exe from this program's
// own folder with every window at twice the size, each pixel repeated, as
// the menu entry's action of that name does on Linux. A Start-menu shortcut
// cannot set a variable, hence this small program; it links no Qt, shows
// nothing of its own, and ends as soon as the program has started.

#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return 1;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::wstring::size_type slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return 1;
    path.replace(slash + 1, std::wstring::npos, L"attrattori.exe");

    if (!SetEnvironmentVariableW(L"QT_SCALE_FACTOR", L"2"))
        return 1;
    // CreateProcessW may write into the command line, so it gets a copy.
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return 1;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}
