/* korva_status: asks a fiscal printer for its status through korvalink and
   prints the answer and its two status words, bit by bit.

     korva_status HOST:PORT     an Ethernet-serial converter or korva-sim --tcp
     korva_status /dev/ttyUSB0  a serial device
     korva_status --sim [KEY]   a simulated printer inside this program

   Built with pkg-config:
     cc korva_status.c $(pkg-config --cflags --libs korvalink) -o korva_status
   or with CMake (find_package), from the CMakeLists.txt beside this file. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <korvalink.h>

/* The meaning of each bit for the reference family (kal and its kin); other
   families differ in a few bits. NULL: the bit means nothing. */
static const char* const FiscalBits[16] = {
    "Memoria Fiscal dañada", "Memoria de trabajo no consistente", NULL,
    "Comando no reconocido", "Campo de datos invalido",
    "Comando invalido para el estado fiscal", "Desborde de acumulador",
    "Memoria fiscal llena", "Memoria fiscal casi llena",
    "Memoria Fiscal inicializada", NULL, "Error en reloj",
    "Documento fiscal abierto", "Documento abierto",
    "Comando extra sobre STATPRN", NULL /* bit 15: the printer never sets it */};

static const char* const PrinterBits[16] = {
    "Impresor Ocupado", NULL, "Error Mecánico de Impresor", "Impresor Off-Line",
    "Falta Papel Journal", "Falta Papel Receipt", "Buffer de impresión lleno",
    "Buffer de impresión vacío", "Cobertura de Slip abierta",
    "Papel presente en Slip", "Cobertura de validación abierta",
    "Papel presente en validación", NULL, NULL, NULL, NULL};

static void print_word(const char* name, unsigned short word, const char* const bits[16]) {
    int i;
    printf("%s: %04X\n", name, word);
    for (i = 0; i < 16; i++)
        if ((word & (1u << i)) && bits[i] != NULL) printf("  bit %2d: %s\n", i, bits[i]);
}

/* Opens the link the argument names; a negative korvalink code on failure. */
static int open_link(int argc, char** argv) {
    const char* where = argv[1];
    const char* colon = strrchr(where, ':');
    if (strcmp(where, "--sim") == 0) return OpenSimFiscal(argc > 2 ? argv[2] : NULL);
    if (where[0] == '/') return OpenDeviceFiscal(where, 0);
    if (colon != NULL) {
        char host[256];
        size_t n = (size_t)(colon - where);
        if (n >= sizeof host) return KL_ERR_ARGUMENT;
        memcpy(host, where, n);
        host[n] = 0;
        return OpenTcpFiscal(host, atoi(colon + 1), 5000, 0);
    }
    return KL_ERR_ARGUMENT;
}

int main(int argc, char** argv) {
    char answer[1024];
    unsigned short fiscal, printer;
    int h, rc;
    if (argc < 2) {
        fprintf(stderr, "uso: %s HOST:PUERTO | DISPOSITIVO | --sim [MODELO]\n", argv[0]);
        return 2;
    }
    printf("korvalink %s\n", KorvaLinkVersion());
    h = open_link(argc, argv);
    if (h < 0) {
        fprintf(stderr, "no se pudo abrir %s (%d)\n", argv[1], h);
        return 1;
    }
    rc = MandaPaqueteFiscal(h, "*"); /* the status request, opcode 0x2A */
    if (rc != KL_OK && rc != KL_STATPRN) {
        fprintf(stderr, "el impresor no respondio (%d)\n", rc);
        CloseComFiscal(h);
        return 1;
    }
    UltimaRespuesta(h, answer, (int)sizeof answer);
    UltimoStatus(h, &fiscal, &printer);
    /* Fields are separated by FS (0x1C); shown as '|'. */
    for (char* p = answer; *p; p++)
        if (*p == 0x1C) *p = '|';
    printf("Respuesta: %s\n", answer);
    print_word("Estado del impresor", printer, PrinterBits);
    print_word("Estado fiscal", fiscal, FiscalBits);
    CloseComFiscal(h);
    return 0;
}
