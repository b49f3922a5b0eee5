/* A point-of-sale program whose own globals share names with korvalink's
   insides links the static library and prints through it: the archive
   gives out only the header's names. */
#include <stdio.h>
#include <string.h>

#include "korvalink.h"

int Modelos;
const char* curfs = "mi propio";
int Baudios = 9600;
int Ver0, Ver1, Ver33;
int NoteSignal;

int main(void) {
    char answer[256];
    int h = OpenSimFiscal("kal");
    int rc = h < 0 ? h : MandaPaqueteFiscal(h, "*");
    if (rc == KL_OK) rc = UltimaRespuesta(h, answer, (int)sizeof answer);
    if (h >= 0) CloseComFiscal(h);
    /* Our globals are still ours. */
    if (rc != KL_OK || Modelos != 0 || strcmp(curfs, "mi propio") != 0 || Baudios != 9600) {
        printf("falla: %d %s\n", rc, KorvaLinkErrorText(rc));
        return 1;
    }
    printf("correcto: %s\n", answer);
    return 0;
}
