#pragma once
// The one setting: the address of the author's web site. It ends the three
// screen captions and is the text and target of the site link. A reserved
// example domain stands in until the author sets theirs.

namespace platform {

inline constexpr char siteUrl[] = "https://www.example.org";

} // namespace platform
