/*
 * Does nothing here: the argument count and vector stay as given.
 */
#include "platform/arguments.h"

namespace platform {

void Utf8Arguments(int&, char**&) {}

}  // namespace platform
