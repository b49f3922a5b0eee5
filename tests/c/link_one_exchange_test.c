/* One exchange at a time on a link, tried as a point-of-sale program would
   get it wrong: a keep-alive handler that asks the printer's status while an
   item waits for its answer, and a second thread that uses the same handle
   meanwhile. Each extra call is refused with KL_ERR_BUSY, the item's call
   answers 0, and the printer holds one item: against the printer inside this
   process and against the real korva-sim over TCP on loopback. */
#define _POSIX_C_SOURCE 200809L
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "korvalink.h"

static int passed, failed;

#define CHECK(cond) note((cond) != 0, __LINE__, #cond)
#define CHECK_RC(call, want)                                                    \
    do {                                                                        \
        int got_ = (call);                                                      \
        if (got_ != (want)) fprintf(stderr, "  %s -> %d\n", #call, got_);       \
        note(got_ == (want), __LINE__, #call " == " #want);                    \
    } while (0)

static void note(int ok, int line, const char* what) {
    if (ok) {
        passed++;
    } else {
        failed++;
        fprintf(stderr, "%s:%d: falla: %s\n", __FILE__, line, what);
    }
}

static const char Open[] = "@\x1c" "B\x1c" "T";
static const char Item[] = "B\x1cPan\x1c" "1.0\x1c" "10.00\x1c" "21.00\x1cM\x1c" "0.0\x1c" "1\x1cT";
static const char Subtotal[] = "C\x1cP\x1cSubtotal\x1c" "0";
static const char Pay[] = "D\x1c" "Efectivo\x1c" "10.00\x1cT\x1c" "0";

/* The printer: in this process, or korva-sim --tcp 0 driven by its orders. */
struct printer {
    pid_t pid;
    FILE* orders; /* its standard input */
    FILE* says;   /* its standard output and error */
    char host[64];
    int port;
};

static int start_sim(struct printer* p) {
    int in[2], out[2];
    char line[256];
    if (pipe(in) != 0 || pipe(out) != 0) return -1;
    p->pid = fork();
    if (p->pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(in[1]);
        close(out[0]);
        execl(KORVA_BIN_DIR "/korva-sim", "korva-sim", "--tcp", "0", (char*)NULL);
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    p->orders = fdopen(in[1], "w");
    p->says = fdopen(out[0], "r");
    if (p->pid < 0 || fgets(line, sizeof line, p->says) == NULL) return -1;
    if (sscanf(line, "%63[0-9.]:%d", p->host, &p->port) != 2) return -1;
    return 0;
}

/* Gives korva-sim an order and waits until it confirms it (by the order's
   first word). */
static void order(struct printer* p, const char* text) {
    char line[256];
    size_t word = strcspn(text, " ");
    fprintf(p->orders, "%s\n", text);
    fflush(p->orders);
    while (fgets(line, sizeof line, p->says) != NULL)
        if (strncmp(line, "korva-sim: ", 11) == 0 && strncmp(line + 11, text, word) == 0) return;
    CHECK(!"korva-sim confirmed the order");
}

static void stop_sim(struct printer* p) {
    fclose(p->orders);
    kill(p->pid, SIGTERM);
    waitpid(p->pid, NULL, 0);
    fclose(p->says);
}

/* The next answer comes Ms later, with DC2/DC4 meanwhile. */
static void make_busy(struct printer* p, int h, int Ms) {
    char text[32];
    if (p == NULL) {
        CHECK_RC(KorvaLinkSimBusy(h, Ms), KL_OK);
        return;
    }
    sprintf(text, "ocupado %d", Ms);
    order(p, text);
}

/* How many items the open ticket holds, as the printer counts them. */
static int items_of_ticket(int h) {
    char answer[1024];
    const char* field = answer;
    int i;
    if (MandaPaqueteFiscal(h, Subtotal) != KL_OK || UltimaRespuesta(h, answer, sizeof answer) != KL_OK)
        return -1;
    for (i = 0; i < 2 && field != NULL; i++) {
        field = strchr(field, 0x1C);
        if (field != NULL) field++;
    }
    return field != NULL ? atoi(field) : -1;
}

/* The handler asks for the printer's status: the careless POS. */
struct asking {
    int calls;
    int status_rc, answer_rc, repeat_rc, byte_rc, speed_rc;
};

static void KORVALINK_CALL ask_status(int Handle, int Caracter, void* User) {
    struct asking* a = (struct asking*)User;
    char answer[64];
    unsigned short f, p;
    (void)Caracter;
    if (a->calls++ > 0) return;
    a->status_rc = MandaPaqueteFiscal(Handle, "*");
    a->repeat_rc = RepetirPaqueteFiscal(Handle);
    a->byte_rc = EnviarByte(Handle, 0x06);
    a->speed_rc = CambiarVelocidad(Handle, 9600);
    a->answer_rc = UltimaRespuesta(Handle, answer, sizeof answer) == KL_ERR_BUSY &&
                   UltimoStatus(Handle, &f, &p) == KL_ERR_BUSY &&
                   ObtenerNumeroDePaquetes(Handle, NULL, NULL, NULL) == KL_ERR_BUSY;
}

static void reentrant_handler(int h, struct printer* p) {
    struct asking a = {0, 0, 0, 0, 0, 0};
    CHECK_RC(MandaPaqueteFiscal(h, Open), KL_OK);
    CHECK_RC(KorvaLinkSetKeepAliveHandler(h, ask_status, &a), KL_OK);
    make_busy(p, h, 1000);
    CHECK_RC(MandaPaqueteFiscal(h, Item), KL_OK);
    CHECK_RC(KorvaLinkSetKeepAliveHandler(h, NULL, NULL), KL_OK);
    CHECK(a.calls >= 1);
    CHECK_RC(a.status_rc, KL_ERR_BUSY);
    CHECK_RC(a.repeat_rc, KL_ERR_BUSY);
    CHECK_RC(a.byte_rc, KL_ERR_BUSY);
    CHECK_RC(a.speed_rc, KL_ERR_BUSY);
    CHECK(a.answer_rc);
    CHECK_RC(items_of_ticket(h), 1);
    CHECK_RC(MandaPaqueteFiscal(h, Pay), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(h, "E"), KL_OK);
}

/* The item goes out on one thread; the other uses the same handle once the
   first keep-alive says the item is waiting. */
struct seller {
    int handle;
    int rc;
    int waiting;
    pthread_mutex_t lock;
    pthread_cond_t said;
};

static void KORVALINK_CALL say_waiting(int Handle, int Caracter, void* User) {
    struct seller* s = (struct seller*)User;
    (void)Handle;
    (void)Caracter;
    pthread_mutex_lock(&s->lock);
    s->waiting = 1;
    pthread_cond_signal(&s->said);
    pthread_mutex_unlock(&s->lock);
}

static void* sell(void* arg) {
    struct seller* s = (struct seller*)arg;
    s->rc = MandaPaqueteFiscal(s->handle, Item);
    return NULL;
}

static void second_thread(int h, struct printer* p) {
    struct seller s;
    pthread_t t;
    char answer[64];
    s.handle = h;
    s.rc = -99;
    s.waiting = 0;
    pthread_mutex_init(&s.lock, NULL);
    pthread_cond_init(&s.said, NULL);
    CHECK_RC(MandaPaqueteFiscal(h, Open), KL_OK);
    CHECK_RC(KorvaLinkSetKeepAliveHandler(h, say_waiting, &s), KL_OK);
    /* Long enough that the other thread's calls come while it waits, on a
       loaded machine too. */
    make_busy(p, h, 3000);
    pthread_create(&t, NULL, sell, &s);
    pthread_mutex_lock(&s.lock);
    while (!s.waiting) pthread_cond_wait(&s.said, &s.lock);
    pthread_mutex_unlock(&s.lock);
    CHECK_RC(MandaPaqueteFiscal(h, "*"), KL_ERR_BUSY);
    CHECK_RC(MandaPaqueteFiscal(h, Item), KL_ERR_BUSY);
    CHECK_RC(RepetirPaqueteFiscal(h), KL_ERR_BUSY);
    CHECK_RC(UltimaRespuesta(h, answer, sizeof answer), KL_ERR_BUSY);
    pthread_join(t, NULL);
    CHECK_RC(s.rc, KL_OK);
    CHECK_RC(KorvaLinkSetKeepAliveHandler(h, NULL, NULL), KL_OK);
    CHECK_RC(items_of_ticket(h), 1);
    CHECK_RC(MandaPaqueteFiscal(h, Pay), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(h, "E"), KL_OK);
    pthread_mutex_destroy(&s.lock);
    pthread_cond_destroy(&s.said);
}

int main(void) {
    struct printer sim;
    int h = OpenSimFiscal("kal");
    CHECK(h >= 0);
    reentrant_handler(h, NULL);
    second_thread(h, NULL);
    CloseComFiscal(h);

    if (start_sim(&sim) != 0) {
        fprintf(stderr, "korva-sim --tcp 0 did not start\n");
        return 1;
    }
    h = OpenTcpFiscal(sim.host, sim.port, 5000, 0);
    CHECK(h >= 0);
    reentrant_handler(h, &sim);
    second_thread(h, &sim);
    CloseComFiscal(h);
    stop_sim(&sim);

    printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
