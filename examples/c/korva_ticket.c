/* korva_ticket: prints a whole ticket through korvalink, as a point of sale
   does: open, two items, subtotal, payment, close. A busy printer is
   reported through the link's own handler (with its user pointer), and an
   unknown outcome is resolved by the retry rule: the same frame again with
   RepetirPaqueteFiscal, never the command as a new frame. The printer
   recognises that frame for 30 seconds after its last word on it; once the
   library refuses the repeat (KL_ERR_TOO_LATE, or KL_ERR_NOTHING_SENT) only
   the printer knows whether an item ran: its subtotal is compared with what
   this program believes, and the ticket goes on or is cancelled. A printer
   out of paper, with its cover open or offline stops the ticket, and the
   program says why.

     korva_ticket HOST:PORT     an Ethernet-serial converter or korva-sim --tcp
     korva_ticket /dev/ttyUSB0  a serial device
     korva_ticket --sim [KEY]   a simulated printer inside this program

   Built with pkg-config:
     cc korva_ticket.c $(pkg-config --cflags --libs korvalink) -o korva_ticket */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <korvalink.h>

/* Where the printer is, to open it again after the link was lost. */
struct place {
    int argc;
    char** argv;
    int busy; /* DC2/DC4 heard during the ticket */
};

static int open_place(const struct place* p) {
    const char* where = p->argv[1];
    if (strcmp(where, "--sim") == 0) return OpenSimFiscal(p->argc > 2 ? p->argv[2] : NULL);
    if (where[0] == '/') return OpenDeviceFiscal(where, 0);
    {
        char host[256];
        const char* colon = strrchr(where, ':');
        size_t n = colon ? (size_t)(colon - where) : 0;
        if (colon == NULL || n == 0 || n >= sizeof host) return KL_ERR_ARGUMENT;
        memcpy(host, where, n);
        host[n] = 0;
        return OpenTcpFiscal(host, atoi(colon + 1), 5000, 0);
    }
}

/* The printer is working on a long command: it says so with DC2 or DC4. */
static void KORVALINK_CALL on_busy(int Handle, int Caracter, void* User) {
    struct place* p = (struct place*)User;
    (void)Handle;
    p->busy++;
    fprintf(stderr, "impresor ocupado (%s)\n", Caracter == 0x12 ? "DC2" : "DC4");
}

static int prepare(int h, struct place* p) {
    if (h >= 0) KorvaLinkSetKeepAliveHandler(h, on_busy, p);
    return h;
}

/* Sends one command and resolves an unknown outcome by the retry rule.
   *h may change: a lost link is opened again at the same place. Answers
   KL_ERR_TOO_LATE or KL_ERR_NOTHING_SENT when the outcome stays unknown
   and repeating is no longer possible. */
static int send_once(int* h, struct place* p, const char* command) {
    int tries = 0;
    int rc = MandaPaqueteFiscal(*h, command);
    while (KorvaLinkOutcomeUnknown(rc) && tries++ < 5) {
        fprintf(stderr, "resultado desconocido (%s): se repite la misma trama\n", KorvaLinkErrorText(rc));
        if (rc == KL_ERR_GONE || rc == KL_ERR_CLOSED) {
            CloseComFiscal(*h);
            *h = prepare(open_place(p), p);
            if (*h < 0) return *h;
        }
        rc = RepetirPaqueteFiscal(*h);
    }
    /* Still unknown after five repeats: the printer must tell. */
    return KorvaLinkOutcomeUnknown(rc) ? KL_ERR_TOO_LATE : rc;
}

/* The printer's reasons to stop a ticket: no item goes out after them. */
static const struct {
    unsigned short Bit;
    const char* Text;
} Stops[] = {{0x0010, "falta papel (diario)"},
             {0x0020, "falta papel (ticket)"},
             {0x0100, "la tapa está abierta"},
             {0x0008, "el impresor está fuera de línea"},
             {0x0004, "error mecánico"},
             {0, NULL}};

/* The bits of the fiscal status word that say a command was refused. */
static const struct {
    unsigned short Bit;
    const char* Text;
} Refusals[] = {{0x0001, "Memoria Fiscal dañada"},
                {0x0002, "Memoria de trabajo no consistente"},
                {0x0008, "Comando no reconocido"},
                {0x0010, "Campo de datos invalido"},
                {0x0020, "Comando invalido para el estado fiscal"},
                {0x0040, "Desborde de acumulador"},
                {0x0080, "Memoria fiscal llena"},
                {0, NULL}};

/* 0 when the printer took the command, else prints why not. */
static int step(int* h, struct place* p, const char* what, const char* command, char* answer, int size) {
    unsigned short fiscal = 0, printer = 0;
    int i, rc = send_once(h, p, command);
    if (rc == KL_ERR_TOO_LATE || rc == KL_ERR_NOTHING_SENT) {
        fprintf(stderr, "%s: resultado desconocido y ya no se puede repetir (%s)\n", what,
                KorvaLinkErrorText(rc));
        return 2;
    }
    if (rc != KL_OK && rc != KL_STATPRN) {
        int code = 0;
        char text[160] = "";
        KorvaLinkSystemError(*h, &code, text, (int)sizeof text);
        fprintf(stderr, "%s: %d %s%s%s\n", what, rc, KorvaLinkErrorText(rc), code ? " - " : "", text);
        return 1;
    }
    UltimoStatus(*h, &fiscal, &printer);
    UltimaRespuesta(*h, answer, size);
    for (i = 0; Stops[i].Text != NULL; i++)
        if (printer & Stops[i].Bit) {
            fprintf(stderr, "%s: el ticket se detiene: %s (impresor %04X)\n", what, Stops[i].Text, printer);
            return 1;
        }
    for (i = 0; Refusals[i].Text != NULL; i++)
        if (fiscal & Refusals[i].Bit) {
            fprintf(stderr, "%s: rechazado: %s (fiscal %04X)\n", what, Refusals[i].Text, fiscal);
            return 1;
        }
    return 0;
}

/* The n-th field of an answer (0 is the printer status word). */
static const char* field(const char* answer, int n, char* out, size_t size) {
    size_t len;
    const char* end;
    while (n-- > 0 && answer != NULL) {
        answer = strchr(answer, 0x1C);
        if (answer != NULL) answer++;
    }
    if (answer == NULL) return "";
    end = strchr(answer, 0x1C);
    len = end ? (size_t)(end - answer) : strlen(answer);
    if (len >= size) len = size - 1;
    memcpy(out, answer, len);
    out[len] = 0;
    return out;
}

/* An amount as "13.00" in cents. */
static long cents(const char* text) {
    long units = atol(text);
    const char* dot = strchr(text, '.');
    long decimals = 0;
    if (dot != NULL && dot[1] >= '0' && dot[1] <= '9') {
        decimals = (dot[1] - '0') * 10;
        if (dot[2] >= '0' && dot[2] <= '9') decimals += dot[2] - '0';
    }
    return units * 100 + decimals;
}

/* What this program believes the open ticket holds. */
struct ticket {
    int items;
    long cents;
};

static const char Subtotal[] = "C\x1cP\x1cSubtotal\x1c" "0";

/* Sells one item. When its outcome stays unknown, the printer's subtotal
   tells: one item more and its amount, it ran; as before, it did not and
   goes out as a new frame; anything else, the ticket is cancelled. */
static int sell(int* h, struct place* p, struct ticket* t, const char* what, const char* command,
                long price) {
    char answer[1024], a[64], b[64];
    int items, rc = step(h, p, what, command, answer, sizeof answer);
    long amount;
    if (rc != 2) {
        if (rc == 0) {
            t->items++;
            t->cents += price;
        }
        return rc;
    }
    if (step(h, p, "subtotal", Subtotal, answer, sizeof answer) != 0) return 1;
    items = atoi(field(answer, 2, a, sizeof a));
    amount = cents(field(answer, 3, b, sizeof b));
    if (items == t->items + 1 && amount == t->cents + price) {
        fprintf(stderr, "%s: el impresor lo registró: se sigue\n", what);
        t->items++;
        t->cents += price;
        return 0;
    }
    if (items == t->items && amount == t->cents) {
        fprintf(stderr, "%s: el impresor no lo registró: se manda como nuevo\n", what);
        return sell(h, p, t, what, command, price);
    }
    fprintf(stderr, "%s: el impresor tiene %d ítems y %s, se esperaban %d y %ld.%02ld: se cancela el ticket\n",
            what, items, b, t->items, t->cents / 100, t->cents % 100);
    step(h, p, "cancelar", "D\x1c" "Cancelar\x1c" "0.00\x1c" "C\x1c" "0", answer, sizeof answer);
    return 1;
}

int main(int argc, char** argv) {
    struct place p;
    struct ticket t;
    char answer[1024], a[64], b[64];
    int h, failed;
    if (argc < 2) {
        fprintf(stderr, "Uso: korva_ticket HOST:PUERTO | /dev/DISPOSITIVO | --sim [CLAVE]\n");
        return 2;
    }
    p.argc = argc;
    p.argv = argv;
    p.busy = 0;
    t.items = 0;
    t.cents = 0;
    h = prepare(open_place(&p), &p);
    if (h < 0) {
        int code = 0;
        char text[160] = "";
        KorvaLinkOpenError(&code, text, (int)sizeof text);
        fprintf(stderr, "no se pudo abrir %s: %s (%d %s)\n", argv[1], KorvaLinkErrorText(h), code, text);
        return 1;
    }
    /* FS (0x1C) separates the fields; text goes in CP850. */
    failed = step(&h, &p, "abrir", "@\x1c" "B\x1c" "T", answer, sizeof answer) ||
             sell(&h, &p, &t, "item 1", "B\x1cPan\x1c" "1.0\x1c" "10.00\x1c" "21.00\x1cM\x1c" "0.0\x1c" "1\x1cT",
                  1000) ||
             sell(&h, &p, &t, "item 2", "B\x1cLeche\x1c" "2.0\x1c" "1.50\x1c" "21.00\x1cM\x1c" "0.0\x1c" "1\x1cT",
                  300) ||
             step(&h, &p, "subtotal", Subtotal, answer, sizeof answer);
    if (!failed) printf("subtotal: %s items, %s\n", field(answer, 2, a, sizeof a), field(answer, 3, b, sizeof b));
    failed = failed || step(&h, &p, "pago", "D\x1c" "Efectivo\x1c" "13.00\x1cT\x1c" "0", answer, sizeof answer) ||
             step(&h, &p, "cierre", "E", answer, sizeof answer);
    if (!failed) printf("ticket %s impreso\n", field(answer, 2, a, sizeof a));
    if (p.busy) printf("el impresor estuvo ocupado %d veces\n", p.busy);
    CloseComFiscal(h);
    return failed ? 1 : 0;
}
