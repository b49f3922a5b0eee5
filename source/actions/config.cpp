#include "actions/config.h"

int doConfigIndiv(char*, int, const char* const*, const char*, const char* const*) { return 0; }

int ActionConfigIndiv_DUX(unsigned char, char*) { return 0; }
int ActionConfigIndiv_LEM(unsigned char, char*) { return 0; }
int ActionConfigIndiv_NUP(unsigned char, char*) { return 0; }
int ActionConfigIndiv_FAM(unsigned char, char*) { return 0; }
int ActionConfigIndiv_SAB(unsigned char, char*) { return 0; }
int ActionConfigIndiv_PDWEXv203(unsigned char, char*) { return 0; }
int ActionConfigIndiv_VOR(unsigned char, char*) { return 0; }
int ActionConfigIndiv_YADv302(unsigned char, char*) { return 0; }
int ActionConfigIndiv_BELv201(unsigned char, char*) { return 0; }
int ActionConfigIndiv_DEMv100(unsigned char, char*) { return 0; }
int ActionConfigIndiv_NEX_V100(unsigned char, char*) { return 0; }
int ActionConfigIndiv_BEL(unsigned char, char*) { return 0; }
int ActionSetConfigPage_SAB(unsigned char, char*) { return 0; }
int ActionSetConfigPage_DUX(unsigned char, char*) { return 0; }
namespace TorvaV100 {
int ActionConfigIndiv(unsigned char, char*) { return 0; }
}
namespace KelpaV100 {
int ActionConfigIndiv(unsigned char, char*) { return 0; }
}
namespace MirenV100 {
int ActionConfigIndiv(unsigned char, char*) { return 0; }
}
namespace MirenV201 {
int ActionConfigIndiv(unsigned char, char*) { return 0; }
}
namespace SadoxV100 {
int ActionConfigIndiv(unsigned char, char*) { return 0; }
}
namespace BrinoV100 {
int ActionConfigIndiv(unsigned char, char*) { return 0; }
}
namespace PalkeV100 {
int ActionConfigIndiv(unsigned char, char*) { return 0; }
}
namespace VendaV100 {
int ActionConfigIndiv(unsigned char, char*) { return 0; }
}
namespace CuzaV100 {
int ActionConfigIndiv(unsigned char, char*) { return 0; }
}
namespace MirenUyV100 {
int ActionConfigIndiv(unsigned char, char*) { return 0; }
}
namespace ZentaV100 {
int ActionConfig(unsigned char, char*, bool) { return 0; }
int ActionSetConfig(unsigned char, char*) { return 0; }
int ActionGetConfig(unsigned char, char*) { return 0; }
}
namespace QuirV100 {
int ActionConfig(unsigned char, char*, bool) { return 0; }
int ActionSetConfig(unsigned char, char*) { return 0; }
int ActionGetConfig(unsigned char, char*) { return 0; }
}
