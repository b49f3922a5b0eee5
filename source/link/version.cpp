// The library's version, for programs that must tell which korvalink they
// were linked with (a point-of-sale program logging its environment).
#include "korva_version.h"
#include "korvalink.h"

const char* KorvaLinkVersion(void) { return KORVA_VERSION; }
