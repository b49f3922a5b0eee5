// Walking the entries of a folder that match a wildcard, as in "seq/*.txt".
#pragma once

// Starts a walk over the entries matching Directory (a folder, optionally
// followed by a wildcard) and gives the first, or null. "." and ".." are
// never given.
const char* GetFirst(char* Directory);
// The next entry of the walk, or null at its end.
const char* GetNext();
