// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the program's accessibility (platform/page_accessibility.cpp):
// a mirror of the shown windows' accessible objects, in the DOM, for screen
// readers and the browser's accessibility tree; it shows no pixel.
//
// The mirror lies inside Qt's canvas, as its fallback content: the browser
// never draws it, yet exposes it, and its elements take the focus while the
// keys pressed on them still reach Qt, whose listeners sit on the canvas and
// catch them on their way down. Each screen is an "application", so that a
// screen reader in browse mode leaves the arrows, Page Up/Down, Home/End,
// Return and Space to the program. The announcements go to two live regions
// outside the canvas, each text a new element of its own, so that two texts
// close together are both read, in order.
// The link puts this file into attrattori.js, ahead of the program
// (web/CMakeLists.txt).
(function () {
  // Qt's roles (QAccessible::Role), as ARIA's.
  const roles = {
    Button: "button",
    PushButton: "button",
    EditableText: "textbox",
    Link: "link",
    SpinBox: "spinbutton",
    RadioButton: "radio",
    CheckBox: "checkbox",
    Grouping: "group",
    Window: "application",
    Dialog: "alertdialog",
    AlertMessage: "alertdialog",
  };
  // How many texts each live region keeps, as a log a reader can go back
  // over: a whole search's, few enough for a short page.
  const kept = 100;

  const hidden = "position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%);white-space:nowrap;";
  const elements = new Map(); // the accessible object's id, its element
  let root = null;
  let polite = null;
  let assertive = null;
  const screensShown = new Set();

  function liveRegion(kind, live) {
    const region = document.createElement("div");
    region.setAttribute("role", kind);
    region.setAttribute("aria-live", live);
    region.setAttribute("aria-relevant", "additions");
    region.id = "attrattori-" + kind;
    region.style.cssText = hidden;
    document.body.appendChild(region);
    return region;
  }

  // The root of the mirror, in the shown canvas; made again when Qt made a
  // new canvas.
  function mirrorRoot() {
    const canvas = document.querySelector("#screen canvas");
    if (!canvas) return null;
    if (!root || root.parentNode !== canvas) {
      root = document.createElement("div");
      // The canvas is content-editable (Qt's, for the clipboard); the mirror
      // is not, so that its elements take the focus one by one.
      root.setAttribute("contenteditable", "false");
      canvas.appendChild(root);
      elements.clear();
    }
    if (!polite) {
      polite = liveRegion("log", "polite");
      assertive = liveRegion("alert", "assertive");
    }
    return root;
  }

  function setAttribute(element, name, value) {
    if (value === undefined || value === null || value === "") {
      if (element.hasAttribute(name)) element.removeAttribute(name);
    } else if (element.getAttribute(name) !== String(value)) {
      element.setAttribute(name, String(value));
    }
  }

  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  // The element of an accessible object, made or brought up to date. Only
  // what changed is touched: a screen reader reads again what changes.
  function update(node) {
    const role = roles[node.role];
    let element = elements.get(node.id);
    const tag = role === undefined ? "span" : "div";
    if (!element || element.tagName.toLowerCase() !== tag) {
      element = document.createElement(tag);
      element.dataset.accessibleId = node.id;
      elements.set(node.id, element);
    }
    setAttribute(element, "role", role);
    const container = node.children !== undefined;
    if (role === undefined) {
      // Text: a label or a caption, read as it reads.
      setText(element, node.name || node.value);
      return element;
    }
    element.tabIndex = -1;
    if (role === "textbox") {
      setAttribute(element, "aria-label", node.name);
      setAttribute(element, "aria-multiline", node.multiLine ? "true" : null);
      setText(element, node.value);
    } else if (role === "spinbutton") {
      setAttribute(element, "aria-label", node.name);
      // Without words for the cursor's place, a screen reader would read
      // its bare number.
      const placed = Boolean(node.value);
      setAttribute(element, "aria-valuenow", placed ? node.now : null);
      setAttribute(element, "aria-valuemin", placed ? node.min : null);
      setAttribute(element, "aria-valuemax", placed ? node.max : null);
      setAttribute(element, "aria-valuetext", node.value);
      setAttribute(element, "aria-readonly", node.readOnly ? "true" : null);
    } else if (container) {
      setAttribute(element, "aria-label", node.name);
    } else {
      setText(element, node.name);
    }
    // A message box's words are its value; they describe its dialog.
    setAttribute(element, "aria-description", node.description || (role === "alertdialog" ? node.value : ""));
    setAttribute(element, "aria-disabled", node.disabled ? "true" : null);
    if (role === "radio" || role === "checkbox") setAttribute(element, "aria-checked", node.checked ? "true" : "false");
    if (container) place(element, node.children.map(update));
    return element;
  }

  // Puts the children in the container in this order, moving only those out
  // of place (a moved element that has the focus would lose it).
  function place(container, children) {
    children.forEach((child, i) => {
      if (container.children[i] !== child) container.insertBefore(child, container.children[i] || null);
    });
    while (container.children.length > children.length) container.lastElementChild.remove();
  }

  // Drops the elements of objects no longer shown.
  function forget() {
    // (No destructuring here: the link's optimizer of this emscripten cannot
    // read it.)
    elements.forEach((element, id) => {
      if (!element.isConnected) elements.delete(id);
    });
  }

  function announce(text, urgent) {
    if (!text) return;
    const region = urgent ? assertive : polite;
    if (!region) return;
    const line = document.createElement("div");
    line.textContent = text;
    region.appendChild(line);
    while (region.childElementCount > kept) region.firstElementChild.remove();
  }

  function focus(id) {
    const element = elements.get(id);
    if (element && element.isConnected && document.activeElement !== element) element.focus({ preventScroll: true });
  }

  // Called by the program.
  window.attrattoriAccessibility = {
    // The shown windows, as JSON: [{ id, role, name, description, value,
    // children: [...] }, ...], and the id of the control with the focus.
    mirror(json, focused) {
      const top = mirrorRoot();
      if (!top) return;
      const windows = JSON.parse(json);
      place(top, windows.map(update));
      forget();
      // The element with the page's focus may have gone (the warning box's
      // button, as the box closes); the keys would then go to the page, not
      // to the program, until the next focus change, which may never come.
      const lost = document.activeElement === null || document.activeElement === document.body;
      if (lost || top.parentNode.contains(document.activeElement)) focus(focused);
      // A screen shown anew says what it is: its caption and its help.
      for (const window of windows) {
        if (window.role !== "Window" || screensShown.has(window.id)) continue;
        announce([window.name, window.description].filter(Boolean).join(". "), false);
      }
      screensShown.clear();
      for (const window of windows) if (window.role === "Window") screensShown.add(window.id);
    },
    focus,
    announce,
  };
})();
