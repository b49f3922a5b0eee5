// Inside the POSIX backend: the socket layer notes a resolver failure, which
// errno does not carry.
#pragma once

namespace platform {

// Code 0 forgets it.
void NoteNameFailure(int Code);

}  // namespace platform
