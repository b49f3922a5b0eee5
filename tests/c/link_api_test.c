/* The calls a point-of-sale program in C adds to the classic ones: settings,
   handlers and errors per link, handles that are never reused, and two
   threads each with its own link and protocol variant at once. Bad input
   to every new call answers its documented code. */
#define _POSIX_C_SOURCE 200809L
#include <arpa/inet.h>
#include <limits.h>
#include <netinet/in.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include "korvalink.h"

static int passed, failed;
static pthread_mutex_t count_lock = PTHREAD_MUTEX_INITIALIZER;

static void note(int ok, const char* file, int line, const char* what) {
    pthread_mutex_lock(&count_lock);
    if (ok) {
        passed++;
    } else {
        failed++;
        fprintf(stderr, "%s:%d: falla: %s\n", file, line, what);
    }
    pthread_mutex_unlock(&count_lock);
}

#define CHECK(cond) note((cond) != 0, __FILE__, __LINE__, #cond)
#define CHECK_RC(call, want)                                                    \
    do {                                                                        \
        int got_ = (call);                                                      \
        if (got_ != (want)) fprintf(stderr, "  %s -> %d\n", #call, got_);       \
        note(got_ == (want), __FILE__, __LINE__, #call " == " #want);          \
    } while (0)

/* The daily X report keeps the simulated printer busy for a while, sending
   DC2/DC4 meanwhile. */
static const char XReport[] = {0x39, 0x1C, 'X', 0};

/* Every new call that takes a handle, on a handle that is not open. */
static void new_calls_refuse(int h) {
    int a = -99, code = -99;
    char text[32] = "x";
    CHECK_RC(KorvaLinkSetKeepAliveHandler(h, NULL, NULL), KL_ERR_HANDLE);
    CHECK_RC(KorvaLinkSetEpsonMode(h, 1), KL_ERR_HANDLE);
    CHECK_RC(KorvaLinkSetProtocolMode(h, 0), KL_ERR_HANDLE);
    CHECK_RC(KorvaLinkSetRetries(h, 3), KL_ERR_HANDLE);
    CHECK_RC(KorvaLinkSetTimeouts(h, 100, 100, 100), KL_ERR_HANDLE);
    CHECK_RC(KorvaLinkGetTimeouts(h, &a, &a, &a), KL_ERR_HANDLE);
    CHECK_RC(KorvaLinkSetFileLog(h, NULL), KL_ERR_HANDLE);
    CHECK_RC(KorvaLinkAbandonExchange(h), KL_ERR_HANDLE);
    CHECK_RC(KorvaLinkSystemError(h, &code, text, (int)sizeof text), KL_ERR_HANDLE);
    CHECK_RC(MandaPaqueteFiscal(h, "*"), KL_ERR_HANDLE);
    CHECK_RC(CloseComFiscal(h), KL_ERR_HANDLE);
    CHECK(a == -99 && code == -99 && strcmp(text, "x") == 0);
}

static void test_bad_handles_and_values(void) {
    /* Nothing is open yet: 0 and 7 were never given. */
    static const int foreign[] = {0, 7, -1, -2, 1 << 30, INT_MAX, INT_MIN};
    size_t i;
    int first, second, f = 0, g = 0, k = 0, code = -1;
    char text[64];
    for (i = 0; i < sizeof foreign / sizeof foreign[0]; i++) new_calls_refuse(foreign[i]);

    /* A closed handle stays dead: the next link gets another one, and the
       old one never reaches it. */
    first = OpenSimFiscal("kal");
    CHECK(first >= 0);
    CHECK_RC(CloseComFiscal(first), KL_OK);
    second = OpenSimFiscal("kal");
    CHECK(second >= 0 && second != first);
    new_calls_refuse(first);
    CHECK_RC(MandaPaqueteFiscal(second, "*"), KL_OK);

    /* Values outside the documented ones, and null or short buffers. */
    CHECK_RC(KorvaLinkSetEpsonMode(second, 2), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSetEpsonMode(second, -1), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSetProtocolMode(second, 1), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSetRetries(second, 0), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSetRetries(second, 101), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSetTimeouts(second, -1, 0, 0), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSetTimeouts(second, 0, INT_MAX, 0), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSetDefaultTimeouts(0, 0, -5), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSystemError(second, NULL, NULL, 10), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSystemError(second, &code, text, -1), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSystemError(second, NULL, NULL, 0), KL_OK);
    CHECK_RC(KorvaLinkOpenError(NULL, NULL, 1), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSetFileLog(second, "/no/existe/la/carpeta/traza.log"), KL_ERR_OPEN);
    /* What was refused changed nothing. */
    CHECK_RC(KorvaLinkGetTimeouts(second, &f, &g, &k), KL_OK);
    CHECK(f == 1000 && g == 300 && k == 5000);
    CHECK_RC(KorvaLinkGetTimeouts(second, NULL, NULL, NULL), KL_OK);
    CHECK_RC(KorvaLinkSetRetries(second, 5), 3);
    CHECK_RC(KorvaLinkSetRetries(second, 2), 5);
    CHECK_RC(KorvaLinkSetTimeouts(second, 700, 0, 9000), KL_OK);
    CHECK_RC(KorvaLinkGetTimeouts(second, &f, &g, &k), KL_OK);
    CHECK(f == 700 && g == 300 && k == 9000);
    /* The process-wide values stay as they were. */
    CHECK_RC(KorvaLinkGetDefaultTimeouts(&f, &g, &k), KL_OK);
    CHECK(f == 1000 && g == 300 && k == 5000);
    CHECK_RC(KorvaLinkSystemError(second, &code, text, (int)sizeof text), KL_OK);
    CHECK(code == 0 && text[0] == 0);
    CHECK_RC(CloseComFiscal(second), KL_OK);
}

/* Every code has its own text in each language, in UTF-8 with accents,
   and each code that leaves the outcome unknown says so. */
static void test_error_texts(void) {
    static const struct {
        int code;
        const char* spanish;
        const char* english;
    } rows[] = {
        {KL_OK, "correcto", "success"},
        {KL_ERR_ARGUMENT, "argumento inválido", "invalid argument"},
        {KL_ERR_TIMEOUT, "el impresor no respondió a tiempo (resultado desconocido)",
         "the printer did not answer in time (outcome unknown)"},
        {KL_ERR_BUSY, "el enlace está ocupado con otro intercambio", "the link is busy with another exchange"},
        {12345, "código desconocido", "unknown code"},
        {INT_MIN, "código desconocido", "unknown code"}};
    static const int codes[] = {KL_OK, KL_ERR_HANDLE, KL_ERR_OPEN, KL_ERR_CONNECT, KL_ERR_WRITE,
                                KL_ERR_TIMEOUT, KL_ERR_FRAME, KL_ERR_GONE, KL_ERR_ARGUMENT,
                                KL_STATPRN, KL_ERR_TOO_LONG, KL_ERR_NO_ANSWER, KL_ABANDONED,
                                KL_ERR_NOTHING_SENT, KL_OTHER_VARIANT, KL_ERR_TOO_MANY,
                                KL_ERR_CLOSED, KL_ERR_BUSY, KL_ERR_TOO_LATE, KL_ERR_SYSTEM};
    const char* unknown = KorvaLinkErrorText(12345);
    const char* unknown_en = KorvaLinkErrorTextEnglish(12345);
    size_t i, j;
    for (i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        CHECK(strcmp(KorvaLinkErrorText(rows[i].code), rows[i].spanish) == 0);
        CHECK(strcmp(KorvaLinkErrorTextEnglish(rows[i].code), rows[i].english) == 0);
    }
    for (i = 0; i < sizeof codes / sizeof codes[0]; i++) {
        const char* t = KorvaLinkErrorText(codes[i]);
        const char* e = KorvaLinkErrorTextEnglish(codes[i]);
        CHECK(t != NULL && *t != 0 && strcmp(t, unknown) != 0);
        CHECK(e != NULL && *e != 0 && strcmp(e, unknown_en) != 0);
        CHECK(KorvaLinkOutcomeUnknown(codes[i]) == (strstr(t, "(resultado desconocido)") != NULL));
        CHECK(KorvaLinkOutcomeUnknown(codes[i]) == (strstr(e, "(outcome unknown)") != NULL));
        for (j = 0; j < i; j++) {
            CHECK(strcmp(t, KorvaLinkErrorText(codes[j])) != 0);
            CHECK(strcmp(e, KorvaLinkErrorTextEnglish(codes[j])) != 0);
        }
    }
}

/* A port on loopback that nobody listens on: bound, never listening. */
static int silent_port(int* fd) {
    struct sockaddr_in a;
    socklen_t len = sizeof a;
    memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    *fd = socket(AF_INET, SOCK_STREAM, 0);
    if (*fd < 0 || bind(*fd, (struct sockaddr*)&a, sizeof a) != 0) return -1;
    getsockname(*fd, (struct sockaddr*)&a, &len);
    return ntohs(a.sin_port);
}

static void test_system_errors_of_opens(void) {
    int fd = -1, code = 0;
    char text[160];
    int port = silent_port(&fd);
    CHECK(port > 0);
    CHECK_RC(OpenTcpFiscal("127.0.0.1", port, 2000, 0), KL_ERR_CONNECT);
    CHECK_RC(KorvaLinkOpenError(&code, text, (int)sizeof text), KL_OK);
    CHECK(code == 111); /* ECONNREFUSED, not the EINPROGRESS the connect began with */
    CHECK(text[0] != 0);
    close(fd);
    CHECK_RC(OpenTcpFiscal("no-existe.invalid", 9100, 2000, 0), KL_ERR_CONNECT);
    CHECK_RC(KorvaLinkOpenError(&code, text, (int)sizeof text), KL_OK);
    CHECK(code != 0 && text[0] != 0);
    CHECK_RC(OpenDeviceFiscal("/dev/no-existe-este-puerto", 0), KL_ERR_OPEN);
    CHECK_RC(KorvaLinkOpenError(&code, text, 4), KL_OK);
    CHECK(code == 2 && strlen(text) == 3); /* ENOENT, its text cut to the buffer */
}

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* A printer that never answers: a listener nobody accepts from. Each link
   waits as long as its own time-outs say, whatever the other's are. */
static void test_timeouts_per_link(void) {
    struct sockaddr_in a;
    socklen_t len = sizeof a;
    int fd = socket(AF_INET, SOCK_STREAM, 0), quick, slow;
    double start, quick_ms, slow_ms;
    memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    CHECK(fd >= 0 && bind(fd, (struct sockaddr*)&a, sizeof a) == 0 && listen(fd, 4) == 0);
    getsockname(fd, (struct sockaddr*)&a, &len);
    quick = OpenTcpFiscal("127.0.0.1", ntohs(a.sin_port), 2000, 0);
    slow = OpenTcpFiscal("127.0.0.1", ntohs(a.sin_port), 2000, 0);
    CHECK(quick >= 0 && slow >= 0);
    CHECK_RC(KorvaLinkSetRetries(quick, 1), 3);
    CHECK_RC(KorvaLinkSetRetries(slow, 1), 3);
    CHECK_RC(KorvaLinkSetTimeouts(quick, 100, 0, 0), KL_OK);
    start = now_ms();
    CHECK_RC(MandaPaqueteFiscal(quick, "*"), KL_ERR_TIMEOUT);
    quick_ms = now_ms() - start;
    start = now_ms();
    CHECK_RC(MandaPaqueteFiscal(slow, "*"), KL_ERR_TIMEOUT);
    slow_ms = now_ms() - start;
    CHECK(quick_ms >= 100 && quick_ms < 800);
    CHECK(slow_ms >= 1000);
    /* Both reach one place: only the last frame sent there, of unknown
       outcome, may be repeated. */
    CHECK_RC(RepetirPaqueteFiscal(quick), KL_ERR_NOTHING_SENT);
    CHECK_RC(KorvaLinkSetTimeouts(slow, 100, 0, 0), KL_OK);
    CHECK_RC(RepetirPaqueteFiscal(slow), KL_ERR_TIMEOUT);
    CloseComFiscal(quick);
    CloseComFiscal(slow);
    close(fd);
}

/* Each link's handler hears its own handle and pointer. */
struct heard {
    int handle;
    int calls;
    int wrong;
    int action; /* 0 count, 1 abandon, 2 close */
};

static void KORVALINK_CALL on_keepalive(int Handle, int Caracter, void* User) {
    struct heard* h = (struct heard*)User;
    h->calls++;
    if (Handle != h->handle || (Caracter != 0x12 && Caracter != 0x14)) h->wrong++;
    if (h->action == 1) KorvaLinkAbandonExchange(Handle);
    if (h->action == 2) CloseComFiscal(Handle);
}

static void test_handlers_abandon_and_close(void) {
    struct heard a = {0, 0, 0, 1}, c = {0, 0, 0, 2};
    int ha = OpenSimFiscal("kal"), hc = OpenSimFiscal("kal");
    a.handle = ha;
    c.handle = hc;
    CHECK_RC(KorvaLinkSetKeepAliveHandler(ha, on_keepalive, &a), KL_OK);
    CHECK_RC(KorvaLinkSetKeepAliveHandler(hc, on_keepalive, &c), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(ha, XReport), KL_ABANDONED);
    CHECK_RC(MandaPaqueteFiscal(hc, XReport), KL_ERR_CLOSED);
    CHECK(a.calls == 1 && c.calls == 1 && a.wrong == 0 && c.wrong == 0);
    CHECK_RC(CloseComFiscal(hc), KL_ERR_HANDLE);
    /* Abandoned, its outcome is unknown: the same frame may be repeated. */
    a.action = 0;
    CHECK_RC(RepetirPaqueteFiscal(ha), KL_OK);
    CHECK_RC(RepetirPaqueteFiscal(ha), KL_ERR_NOTHING_SENT);
    /* NULL gives the link back to the process-wide handler. */
    CHECK_RC(KorvaLinkSetKeepAliveHandler(ha, NULL, &a), KL_OK);
    a.calls = 0;
    CHECK_RC(MandaPaqueteFiscal(ha, XReport), KL_OK);
    CHECK(a.calls == 0);
    CHECK_RC(CloseComFiscal(ha), KL_OK);
}

/* Nothing of an earlier command is read after a failure; a repeat comes
   only within the printer's window (here shortened to three seconds), and
   past it the printer itself tells what it did. */
static void test_repeat_window_and_no_stale_answers(void) {
    static const char item[] = "B\x1cPan\x1c" "1.0\x1c" "10.00\x1c" "21.00\x1cM\x1c" "0.0\x1c" "1\x1cT";
    static const char subtotal[] = "C\x1cP\x1cSubtotal\x1c" "0";
    char answer[256] = "x";
    unsigned short fiscal = 7, printer = 7;
    int sent = 0, received = -1, command = -1, h = OpenSimFiscal("kal");
    korva_int32 executed = 0, before = 0;
    struct timespec late = {3, 200 * 1000 * 1000};
    CHECK_RC(KorvaLinkSetRepeatWindow(h, 30001), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSetRepeatWindow(h, -1), KL_ERR_ARGUMENT);
    CHECK_RC(KorvaLinkSetRepeatWindow(h, 3000), 30000);
    CHECK_RC(KorvaLinkSetTimeouts(h, 200, 0, 0), KL_OK);
    CHECK_RC(KorvaLinkSetRetries(h, 2), 3);
    CHECK_RC(MandaPaqueteFiscal(h, "@\x1c" "B\x1c" "T"), KL_OK);

    /* Every answer lost: the item's outcome is unknown, and nothing of the
       opening's answer is left to read. */
    CHECK_RC(KorvaLinkSimDropNext(h, 2), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(h, item), KL_ERR_TIMEOUT);
    CHECK_RC(UltimaRespuesta(h, answer, (int)sizeof answer), KL_ERR_NO_ANSWER);
    CHECK(answer[0] == 0);
    CHECK_RC(UltimoStatus(h, &fiscal, &printer), KL_ERR_NO_ANSWER);
    CHECK(fiscal == 0 && printer == 0);
    CHECK_RC(ObtenerNumeroDePaquetes(h, &sent, &received, &command), KL_OK);
    CHECK(sent >= 0x20 && received == 0 && command == 0);
    /* Within the window: the printer answers from memory. */
    CHECK_RC(KorvaLinkSimCounters(h, &before, NULL, NULL), KL_OK);
    CHECK_RC(RepetirPaqueteFiscal(h), KL_OK);
    CHECK_RC(KorvaLinkSimCounters(h, &executed, NULL, NULL), KL_OK);
    CHECK(executed == before);

    /* Lost again, and the repeat comes too late: refused, nothing sent. */
    CHECK_RC(KorvaLinkSimDropNext(h, 2), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(h, item), KL_ERR_TIMEOUT);
    nanosleep(&late, NULL);
    CHECK_RC(KorvaLinkSimCounters(h, &before, NULL, NULL), KL_OK);
    CHECK_RC(RepetirPaqueteFiscal(h), KL_ERR_TOO_LATE);
    CHECK_RC(RepetirPaqueteFiscal(h), KL_ERR_TOO_LATE);
    CHECK_RC(KorvaLinkSimCounters(h, &executed, NULL, NULL), KL_OK);
    CHECK(executed == before);
    CHECK(!KorvaLinkOutcomeUnknown(KL_ERR_TOO_LATE));
    /* The printer says two items: the second did run. */
    CHECK_RC(MandaPaqueteFiscal(h, subtotal), KL_OK);
    CHECK_RC(UltimaRespuesta(h, answer, (int)sizeof answer), KL_OK);
    CHECK(strchr(answer, 0x1C) != NULL && atoi(strchr(strchr(answer, 0x1C) + 1, 0x1C) + 1) == 2);
    CloseComFiscal(h);
}

/* An abandon asked while the link is idle gives up the next wait, once. */
static void test_abandon_before_the_exchange(void) {
    int h = OpenSimFiscal("kal");
    CHECK_RC(KorvaLinkAbandonExchange(h), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(h, XReport), KL_ABANDONED);
    CHECK_RC(RepetirPaqueteFiscal(h), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(h, "*"), KL_OK);
    CloseComFiscal(h);
}

/* Retries take one range, process-wide and per link. */
static void test_retries_range(void) {
    int h = OpenSimFiscal("kal");
    CHECK_RC(SetCommandRetries(0), 3);
    CHECK_RC(SetCommandRetries(101), 3);
    CHECK_RC(SetCommandRetries(100), 3);
    CHECK_RC(SetCommandRetries(3), 100);
    CHECK_RC(KorvaLinkSetRetries(h, 100), 3);
    CHECK_RC(KorvaLinkSetRetries(h, 101), KL_ERR_ARGUMENT);
    CloseComFiscal(h);
}

/* The link's log handler gets each trace line as the trace file has it. */
struct log_lines {
    char text[8192];
    int count;
};

static void KORVALINK_CALL keep_line(int Handle, const char* Line, void* User) {
    struct log_lines* l = (struct log_lines*)User;
    (void)Handle;
    if (strlen(l->text) + strlen(Line) + 2 < sizeof l->text) {
        strcat(l->text, Line);
        strcat(l->text, "\n");
    }
    l->count++;
}

static void test_log_handler(void) {
    struct log_lines l;
    char path[256], file[8192];
    size_t n;
    FILE* f;
    int h = OpenSimFiscal("kal");
    const char* tmp = getenv("TMPDIR");
    sprintf(path, "%.200s/korvalink_api_%d_handler.log", tmp ? tmp : "/tmp", (int)getpid());
    remove(path);
    memset(&l, 0, sizeof l);
    CHECK_RC(KorvaLinkSetLogHandler(h, keep_line, &l), KL_OK);
    CHECK_RC(KorvaLinkSetFileLog(h, path), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(h, "*"), KL_OK);
    CHECK_RC(KorvaLinkSetFileLog(h, NULL), KL_OK);
    CHECK_RC(KorvaLinkSetLogHandler(h, NULL, &l), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(h, "*"), KL_OK);
    f = fopen(path, "rb");
    CHECK(f != NULL);
    n = f ? fread(file, 1, sizeof file - 1, f) : 0;
    file[n] = 0;
    if (f) fclose(f);
    /* The same lines, the handler's without their line end. */
    CHECK(l.count >= 3 && strcmp(l.text, file) == 0);
    CHECK(strstr(l.text, "> <STX>") != NULL && strstr(l.text, "result 0") != NULL);
    CHECK_RC(KorvaLinkSetLogHandler(-5, keep_line, &l), KL_ERR_HANDLE);
    CloseComFiscal(h);
    remove(path);
}

/* A named in-process printer outlives its link: a point of sale's test of
   its recovery from -7 opens it again and repeats the same frame, and the
   printer, with its open ticket, runs the item once. */
static void test_named_printer(void) {
    static const char item[] = "B\x1cPan\x1c" "1.0\x1c" "10.00\x1c" "21.00\x1cM\x1c" "0.0\x1c" "1\x1cT";
    char answer[256];
    int h = OpenSimFiscal("kal@caja1"), again;
    CHECK(h >= 0);
    CHECK_RC(OpenSimFiscal("kal@caja1"), KL_ERR_OPEN);
    CHECK_RC(OpenSimFiscal("lem@caja1"), KL_ERR_ARGUMENT);
    CHECK_RC(OpenSimFiscal("kal@"), KL_ERR_ARGUMENT);
    /* The opening's answer is the last one: the item runs and the printer
       goes away before its answer. */
    CHECK_RC(KorvaLinkSimDisconnectAfter(h, 1), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(h, "@\x1c" "B\x1c" "T"), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(h, item), KL_ERR_GONE);
    CHECK_RC(CloseComFiscal(h), KL_OK);
    again = OpenSimFiscal("kal@caja1");
    CHECK(again >= 0 && again != h);
    CHECK_RC(RepetirPaqueteFiscal(again), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(again, "C\x1cP\x1cSubtotal\x1c" "0"), KL_OK);
    CHECK_RC(UltimaRespuesta(again, answer, (int)sizeof answer), KL_OK);
    CHECK(atoi(strchr(strchr(answer, 0x1C) + 1, 0x1C) + 1) == 1);
    /* The state shows the same numbers. */
    {
        char state[4096];
        CHECK(KorvaLinkSimState(again, state, (int)sizeof state) > 0);
        CHECK(strstr(state, "\"en_curso\":{\"items\":1,") != NULL && strstr(state, "\"total\":10.0") != NULL);
    }
    CHECK_RC(CloseComFiscal(again), KL_OK);
}

/* Keeps abandoning the link's wait from another thread until told to stop. */
struct abandoner {
    int handle;
    volatile int stop;
    pthread_mutex_t lock;
};

static void* keep_abandoning(void* arg) {
    struct abandoner* a = (struct abandoner*)arg;
    struct timespec pause = {0, 10 * 1000 * 1000};
    for (;;) {
        int stop;
        pthread_mutex_lock(&a->lock);
        stop = a->stop;
        pthread_mutex_unlock(&a->lock);
        if (stop) break;
        KorvaLinkAbandonExchange(a->handle);
        nanosleep(&pause, NULL);
    }
    return NULL;
}

static void test_abandon_from_another_thread(void) {
    struct abandoner a;
    pthread_t t;
    int rc;
    a.handle = OpenSimFiscal("kal");
    a.stop = 0;
    pthread_mutex_init(&a.lock, NULL);
    pthread_create(&t, NULL, keep_abandoning, &a);
    rc = MandaPaqueteFiscal(a.handle, XReport);
    pthread_mutex_lock(&a.lock);
    a.stop = 1;
    pthread_mutex_unlock(&a.lock);
    pthread_join(t, NULL);
    CHECK_RC(rc, KL_ABANDONED);
    pthread_mutex_destroy(&a.lock);
    CloseComFiscal(a.handle);
}

/* How many lines of the file name the handle with that text after it. */
static int lines_of(const char* path, int handle, const char* what) {
    char line[512], tag[64];
    int n = 0;
    FILE* f = fopen(path, "r");
    if (f == NULL) return -1;
    /* The trace names the writing process: "korvalink[PID] H". */
    sprintf(tag, ": korvalink[%d] %d %s", (int)getpid(), handle, what);
    while (fgets(line, sizeof line, f) != NULL)
        if (strstr(line, tag) != NULL) n++;
    fclose(f);
    return n;
}

static void test_trace_per_link(void) {
    char common[256], own[256];
    int a, b;
    const char* tmp = getenv("TMPDIR");
    sprintf(common, "%.200s/korvalink_api_%d_common.log", tmp ? tmp : "/tmp", (int)getpid());
    sprintf(own, "%.200s/korvalink_api_%d_own.log", tmp ? tmp : "/tmp", (int)getpid());
    remove(common);
    remove(own);
    CHECK_RC(SetFileLog(common), KL_OK);
    a = OpenSimFiscal("kal");
    b = OpenSimFiscal("kal");
    CHECK_RC(KorvaLinkSetFileLog(a, own), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(a, "*"), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(b, "*"), KL_OK);
    /* Back to the common trace. */
    CHECK_RC(KorvaLinkSetFileLog(a, NULL), KL_OK);
    CHECK_RC(MandaPaqueteFiscal(a, "*"), KL_OK);
    CHECK_RC(SetFileLog(NULL), KL_OK);
    CHECK(lines_of(own, a, "> <STX>") == 1 && lines_of(own, b, "") == 0);
    CHECK(lines_of(common, a, "> <STX>") == 1 && lines_of(common, b, "> <STX>") == 1);
    CloseComFiscal(a);
    CloseComFiscal(b);
    remove(common);
    remove(own);
}

/* Two threads, two links, two protocol variants at once: the classic kal
   and the alternative calv100, with the process-wide variant set to
   neither's taste. */
struct worker {
    const char* model;
    int epson;
    int rounds;
    int handle;
    struct heard heard;
    int bad;
};

static void* run_worker(void* arg) {
    struct worker* w = (struct worker*)arg;
    int i, h = OpenSimFiscal(w->model);
    w->handle = h;
    w->heard.handle = h;
    if (h < 0) {
        w->bad++;
        return NULL;
    }
    KorvaLinkSetEpsonMode(h, w->epson);
    KorvaLinkSetTimeouts(h, 2000, 0, 0);
    KorvaLinkSetKeepAliveHandler(h, on_keepalive, &w->heard);
    for (i = 0; i < w->rounds; i++) {
        int rc = MandaPaqueteFiscal(h, i == 0 ? XReport : "*");
        if (rc != KL_OK) {
            w->bad++;
            fprintf(stderr, "%s: vuelta %d: %d %s\n", w->model, i, rc, KorvaLinkErrorText(rc));
        }
    }
    CloseComFiscal(h);
    return NULL;
}

static void test_two_threads_two_variants(void) {
    struct worker w[2] = {{"kal", 0, 300, -1, {0, 0, 0, 0}, 0},
                          {"calv100", 1, 300, -1, {0, 0, 0, 0}, 0}};
    pthread_t t[2];
    int i;
    /* Each variant alone, against the other's process-wide value. */
    SetModoEpson(1);
    for (i = 0; i < 2; i++) pthread_create(&t[i], NULL, run_worker, &w[i]);
    for (i = 0; i < 2; i++) pthread_join(t[i], NULL);
    SetModoEpson(0);
    for (i = 0; i < 2; i++) {
        CHECK(w[i].bad == 0);
        CHECK(w[i].heard.wrong == 0);
    }
    CHECK(w[0].heard.calls >= 1);
    CHECK(w[0].handle != w[1].handle);
}

/* Opens and closes from several threads: every handle given once. */
#define CHURN_THREADS 2
#define CHURN_ROUNDS 1500
static int churn_handles[CHURN_THREADS][CHURN_ROUNDS];

static void* churn(void* arg) {
    int* mine = (int*)arg;
    int i;
    for (i = 0; i < CHURN_ROUNDS; i++) {
        int h = OpenSimFiscal(NULL);
        mine[i] = h;
        if (h >= 0 && i % 50 == 0) MandaPaqueteFiscal(h, "*");
        if (h >= 0) CloseComFiscal(h);
    }
    return NULL;
}

static void test_opens_and_closes_from_threads(void) {
    pthread_t t[CHURN_THREADS];
    int i, j, k, l, dup = 0, bad = 0;
    for (i = 0; i < CHURN_THREADS; i++) pthread_create(&t[i], NULL, churn, churn_handles[i]);
    for (i = 0; i < CHURN_THREADS; i++) pthread_join(t[i], NULL);
    for (i = 0; i < CHURN_THREADS; i++)
        for (j = 0; j < CHURN_ROUNDS; j++) {
            if (churn_handles[i][j] < 0) bad++;
            for (k = i; k < CHURN_THREADS; k++)
                for (l = k == i ? j + 1 : 0; l < CHURN_ROUNDS; l++)
                    if (churn_handles[i][j] == churn_handles[k][l]) dup++;
        }
    CHECK(bad == 0);
    CHECK(dup == 0);
}

static void test_too_many_links(void) {
    static int open_handles[2000];
    int n = 0, rc = 0, i;
    while (n < 2000) {
        rc = OpenSimFiscal(NULL);
        if (rc < 0) break;
        open_handles[n++] = rc;
    }
    CHECK_RC(rc, KL_ERR_TOO_MANY);
    CHECK(n >= 256);
    for (i = 0; i < n; i++) CloseComFiscal(open_handles[i]);
    rc = OpenSimFiscal(NULL);
    CHECK(rc >= 0);
    CloseComFiscal(rc);
}

int main(void) {
    CHECK(KORVALINK_VERSION_MAJOR >= 1);
    CHECK(strcmp(KorvaLinkVersion(), KORVALINK_VERSION_STRING) == 0);
    test_bad_handles_and_values();
    test_error_texts();
    test_system_errors_of_opens();
    test_handlers_abandon_and_close();
    test_timeouts_per_link();
    test_abandon_from_another_thread();
    test_repeat_window_and_no_stale_answers();
    test_abandon_before_the_exchange();
    test_retries_range();
    test_log_handler();
    test_named_printer();
    test_trace_per_link();
    test_two_threads_two_variants();
    test_opens_and_closes_from_threads();
    test_too_many_links();
    printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
