// Anchors the resource library.
