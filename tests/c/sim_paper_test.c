/* The in-process printer seen from C through the shared korvalink: what it
   printed (roll, document, record), its state, each fault's status bits
   and behaviour, a new day and a new memory, the paper file, and the
   codes for bad arguments. */
#include <stdio.h>
#include <string.h>

#include "korvalink.h"

static int passed, failed;

#define CHECK(cond)                                                            \
    do {                                                                       \
        if (cond) {                                                            \
            passed++;                                                          \
        } else {                                                               \
            failed++;                                                          \
            fprintf(stderr, "%s:%d: falla: %s\n", __FILE__, __LINE__, #cond); \
        }                                                                      \
    } while (0)

static char text[65536];

/* One command with '|' for FS; the fiscal status word of its answer. */
static unsigned short send(int h, const char* cmd) {
    char buf[512];
    size_t i;
    unsigned short fs = 0xFFFF, ps = 0;
    for (i = 0; cmd[i] && i < sizeof buf - 1; i++) buf[i] = cmd[i] == '|' ? 0x1C : cmd[i];
    buf[i] = 0;
    if (MandaPaqueteFiscal(h, buf) != 0) return 0xFFFF;
    UltimoStatus(h, &fs, &ps);
    return fs;
}

static void ticket(int h) {
    send(h, "@|T|T");
    send(h, "B|Yerba 1kg|1.0|1500.00|21.00|M|0.0|1|T");
    send(h, "D|Efectivo|2000.00|T|0");
    send(h, "E");
}

static void paper_and_record(int h) {
    int n;
    ticket(h);
    CHECK(KorvaLinkSimDocumentCount(h) == 1);
    n = KorvaLinkSimDocument(h, 0, text, (int)sizeof text);
    CHECK(n > 0 && (size_t)n == strlen(text));
    CHECK(strstr(text, "Yerba 1kg (21.00)") != NULL);
    CHECK(strstr(text, "SU VUELTO") != NULL && strstr(text, "500.00") != NULL);
    CHECK(KorvaLinkSimDocumentJson(h, 0, text, (int)sizeof text) > 0);
    CHECK(strstr(text, "\"estado\":\"cerrado\"") != NULL);
    CHECK(strstr(text, "\"tipo\":\"tique\"") != NULL);
    CHECK(strstr(text, "\"total\":1500.0") != NULL);
    CHECK(strstr(text, "\"texto\":\"Yerba 1kg\"") != NULL);
    /* A document is on the roll while it is printed, and a cancelled one says so. */
    send(h, "@|T|T");
    send(h, "B|Mate|1.0|10.00|21.00|M|0.0|1|T");
    CHECK(KorvaLinkSimDocumentCount(h) == 2);
    KorvaLinkSimDocumentJson(h, 1, text, (int)sizeof text);
    CHECK(strstr(text, "\"estado\":\"abierto\"") != NULL);
    CHECK(strstr(text, "\"total\":10.0") != NULL); /* the subtotal so far */
    send(h, "D|Cancelar|0.00|C|0");
    KorvaLinkSimDocument(h, 1, text, (int)sizeof text);
    CHECK(strstr(text, "ANULADO") != NULL);
    /* The whole roll, cut to a small buffer, still says its full length. */
    n = KorvaLinkSimRoll(h, text, 8);
    CHECK(n > 100 && strlen(text) == 7);
    CHECK(KorvaLinkSimState(h, text, (int)sizeof text) > 0);
    CHECK(strstr(text, "\"ultimo_bc\":1") != NULL);
}

struct fault_case {
    const char* name;
    unsigned short printer, fiscal; /* bits while it lasts */
    unsigned short open_bits;       /* of 0x3020 after opening a ticket */
};

/* The printer stops printing (the ticket does not open), refuses fiscal
   documents (0x0020), or only warns (the ticket opens: 0x3000). */
static const struct fault_case faults[] = {
    {"papel", 0x0030, 0x0000, 0x0000},       {"tapa", 0x0100, 0x0000, 0x0000},
    {"mecanico", 0x0004, 0x0000, 0x0000},    {"offline", 0x0008, 0x0000, 0x0000},
    {"memoria-casi-llena", 0x0000, 0x0100, 0x3000},
    {"memoria-llena", 0x0000, 0x0080, 0x0020}, {"reloj", 0x0000, 0x0800, 0x0020},
    {NULL, 0, 0, 0}};

static void each_fault(int h) {
    int i;
    for (i = 0; faults[i].name; i++) {
        unsigned short fs = 0, ps = 0;
        const struct fault_case* f = &faults[i];
        CHECK(KorvaLinkSimSetFault(h, f->name, 1) == KL_OK);
        CHECK(KorvaLinkSimFault(h, f->name) == 1);
        CHECK(KorvaLinkSimStatus(h, &fs, &ps) == KL_OK);
        if (ps != f->printer || (fs & 0xF9C0) != f->fiscal)
            fprintf(stderr, "%s: %04X %04X\n", f->name, ps, fs);
        CHECK(ps == f->printer && (fs & 0xF9C0) == f->fiscal);
        /* The status request answers the same words over the link. */
        send(h, "*");
        UltimoStatus(h, &fs, &ps);
        CHECK(ps == f->printer);
        fs = send(h, "@|T|T");
        if ((fs & 0x3020) != f->open_bits) fprintf(stderr, "%s: %04X\n", f->name, fs);
        CHECK((fs & 0x3020) == f->open_bits);
        send(h, "\x98"); /* cancels what opened */
        CHECK(KorvaLinkSimSetFault(h, f->name, 0) == KL_OK);
        CHECK(KorvaLinkSimFault(h, f->name) == 0);
        CHECK((send(h, "@|T|T") & 0x3020) == 0x3000);
        send(h, "\x98");
    }
    /* Setting the clock gives it its time back. */
    KorvaLinkSimSetFault(h, "reloj", 1);
    CHECK((send(h, "X|261214|093000") & 0x0030) == 0);
    CHECK(KorvaLinkSimFault(h, "reloj") == 0);
}

static void reset(int h) {
    ticket(h);
    CHECK(KorvaLinkSimReset(h, 0) == KL_OK);
    CHECK(KorvaLinkSimDocumentCount(h) == 0);
    KorvaLinkSimState(h, text, (int)sizeof text);
    CHECK(strstr(text, "\"ultimo_bc\":0") == NULL); /* a new day keeps the memory */
    CHECK(strstr(text, "\"ventas\":0.0") != NULL);
    CHECK(KorvaLinkSimReset(h, 1) == KL_OK);
    KorvaLinkSimState(h, text, (int)sizeof text);
    CHECK(strstr(text, "\"ultimo_bc\":0") != NULL);
}

static void paper_file(int h) {
    const char* path = "c_sim_paper_test.txt"; /* in the test's working folder */
    FILE* f;
    size_t n;
    remove(path);
    CHECK(KorvaLinkSimSetPaperFile(h, path) == KL_OK);
    send(h, "H");
    send(h, "I|Hola desde el rollo");
    f = fopen(path, "rb");
    n = f ? fread(text, 1, sizeof text - 1, f) : 0;
    if (f) fclose(f);
    text[n] = 0;
    CHECK(n == 0); /* a document goes to the file when it ends */
    send(h, "J");
    f = fopen(path, "rb");
    n = f ? fread(text, 1, sizeof text - 1, f) : 0;
    if (f) fclose(f);
    text[n] = 0;
    CHECK(strstr(text, "Hola desde el rollo") != NULL);
    CHECK(KorvaLinkSimSetPaperFile(h, NULL) == KL_OK);
    remove(path);
    CHECK(KorvaLinkSimSetPaperFile(h, "/no/such/folder/paper.txt") == KL_ERR_OPEN);
}

static void bad_arguments(int h) {
    CHECK(KorvaLinkSimSetFault(h, "incendio", 1) == KL_ERR_ARGUMENT);
    CHECK(KorvaLinkSimSetFault(h, NULL, 1) == KL_ERR_ARGUMENT);
    CHECK(KorvaLinkSimFault(h, "incendio") == KL_ERR_ARGUMENT);
    CHECK(KorvaLinkSimDocument(h, 99999, text, (int)sizeof text) == KL_ERR_ARGUMENT);
    CHECK(KorvaLinkSimDocument(h, -1, text, (int)sizeof text) == KL_ERR_ARGUMENT);
    CHECK(KorvaLinkSimRoll(h, NULL, 10) == KL_ERR_ARGUMENT);
    CHECK(KorvaLinkSimRoll(h, text, -1) == KL_ERR_ARGUMENT);
    CHECK(KorvaLinkSimRoll(h, NULL, 0) >= 0);
    CHECK(KorvaLinkSimDocumentCount(12345) == KL_ERR_HANDLE);
    CHECK(KorvaLinkSimReset(12345, 0) == KL_ERR_HANDLE);
    CHECK(KorvaLinkSimSetFault(12345, "tapa", 1) == KL_ERR_HANDLE);
}

/* The line's faults from C: a dropped answer is retried and run once, a
   damaged one is asked again, and the printer that goes away is gone. */
static void line_faults(void) {
    korva_int32 executed = -1, repeated = -1, naks = -1;
    int h = OpenSimFiscal("kal");
    CHECK(KorvaLinkSimDropNext(h, 1) == KL_OK);
    CHECK(KorvaLinkSimCorruptNext(h, 1) == KL_OK);
    CHECK(KorvaLinkSimBusy(h, 50) == KL_OK);
    CHECK(KorvaLinkSetTimeouts(h, 300, 100, 1000) == KL_OK); /* a lost answer is soon missed */
    CHECK(send(h, "*") != 0xFFFF);
    CHECK(KorvaLinkSimCounters(h, &executed, &repeated, &naks) == KL_OK);
    CHECK(executed == 1 && repeated >= 1);
    /* The same by name, with what the faults did; the exchanges as JSON. */
    CHECK(KorvaLinkSimCounter(h, "ejecutados") == 1);
    CHECK(KorvaLinkSimCounter(h, "perdidos") == 1 && KorvaLinkSimCounter(h, "danados") == 1);
    CHECK(KorvaLinkSimCounter(h, "perder") == 0 && KorvaLinkSimCounter(h, "desconectar") == -1);
    CHECK(KorvaLinkSimCounter(h, "incendio") == KL_ERR_ARGUMENT);
    CHECK(KorvaLinkSimCounter(12345, "nak") == KL_ERR_HANDLE);
    {
        char log[4096];
        CHECK(KorvaLinkSimExchanges(h, 0, log, (int)sizeof log) > 0);
        CHECK(strstr(log, "\"veredicto\":\"repetido\"") != NULL);
        CHECK(KorvaLinkSimExchanges(h, 1000, log, (int)sizeof log) == 2 && strcmp(log, "[]") == 0);
    }
    CHECK(KorvaLinkSimBusy(h, -1) == KL_ERR_ARGUMENT);
    CHECK(KorvaLinkSimRandomly(h, 101, 0, 1) == KL_ERR_ARGUMENT);
    CHECK(KorvaLinkSimSetVariant(h, 2) == KL_ERR_ARGUMENT);
    CHECK(KorvaLinkSimDisconnectAfter(h, 0) == KL_ERR_ARGUMENT);
    CHECK(KorvaLinkSimDisconnect(h) == KL_OK);
    CHECK(MandaPaqueteFiscal(h, "*") < 0);
    CloseComFiscal(h);
}

int main(void) {
    int h = OpenSimFiscal("kal");
    CHECK(h >= 0);
    paper_and_record(h);
    each_fault(h);
    reset(h);
    paper_file(h);
    bad_arguments(h);
    CloseComFiscal(h);
    line_faults();
    /* A closed handle is no printer. */
    CHECK(KorvaLinkSimDocumentCount(h) == KL_ERR_HANDLE);
    printf("%d comprobaciones, %d fallas\n", passed + failed, failed);
    return failed ? 1 : 0;
}
