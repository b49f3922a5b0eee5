/* The shared korvalink as a C program sees it: its header compiles as C,
   the in-process simulated printer answers, and bad arguments from a C
   caller (null or short buffers, handles never opened or already closed)
   answer the documented codes instead of crashing. */
#include <limits.h>
#include <stdio.h>
#include <string.h>

#include "korvalink.h"

static int passed, failed;

#define CHECK(cond)                                                   \
    do {                                                              \
        if (cond) {                                                   \
            passed++;                                                 \
        } else {                                                      \
            failed++;                                                 \
            fprintf(stderr, "%s:%d: falla: %s\n", __FILE__, __LINE__, #cond); \
        }                                                             \
    } while (0)

#define CHECK_RC(call, want)                                          \
    do {                                                              \
        int got_ = (call);                                            \
        if (got_ == (want)) {                                         \
            passed++;                                                 \
        } else {                                                      \
            failed++;                                                 \
            fprintf(stderr, "%s:%d: %s answered %d, not %d\n", __FILE__, \
                    __LINE__, #call, got_, (int)(want));              \
        }                                                             \
    } while (0)

/* Every operation that takes a handle, tried on one handle: each must
   answer code (KL_ERR_HANDLE for a handle that is not open). */
static void every_handle_call(int h, int code) {
    char buf[64];
    unsigned short fs = 0xBEEF, ps = 0xBEEF;
    int a = -99, b = -99, c = -99;
    CHECK_RC(MandaPaqueteFiscal(h, "*"), code);
    CHECK_RC(RepetirPaqueteFiscal(h), code);
    CHECK_RC(UltimaRespuesta(h, buf, (int)sizeof buf), code);
    CHECK_RC(UltimaRespuesta(h, NULL, 0), code);
    CHECK_RC(UltimoStatus(h, &fs, &ps), code);
    CHECK_RC(ObtenerNumeroDePaquetes(h, &a, &b, &c), code);
    CHECK_RC(EnviarByte(h, 6), code);
    CHECK_RC(CambiarVelocidad(h, 9600), code);
    CHECK_RC(CloseComFiscal(h), code);
    /* Nothing was written through the out parameters. */
    CHECK(fs == 0xBEEF && ps == 0xBEEF && a == -99 && b == -99 && c == -99);
}

static int is_hex4(const char* p) {
    int i;
    for (i = 0; i < 4; i++)
        if (!((p[i] >= '0' && p[i] <= '9') || (p[i] >= 'A' && p[i] <= 'F'))) return 0;
    return 1;
}

static void test_answer_of_the_simulator(void) {
    char answer[1024];
    unsigned short fs, ps;
    int sent = -1, received = -1, command = -1;
    int h = OpenSimFiscal(NULL);
    CHECK(h >= 0);

    /* Before any exchange there is nothing to read or repeat. */
    CHECK_RC(UltimaRespuesta(h, answer, (int)sizeof answer), KL_ERR_NO_ANSWER);
    CHECK(answer[0] == 0);
    CHECK_RC(UltimoStatus(h, &fs, &ps), KL_ERR_NO_ANSWER);
    CHECK_RC(RepetirPaqueteFiscal(h), KL_ERR_NOTHING_SENT);

    CHECK_RC(MandaPaqueteFiscal(h, "*"), KL_OK);
    CHECK_RC(UltimaRespuesta(h, answer, (int)sizeof answer), KL_OK);
    /* PPPP<FS>FFFF<FS>... */
    CHECK(strlen(answer) >= 9 && is_hex4(answer) && answer[4] == 0x1C && is_hex4(answer + 5));
    CHECK_RC(UltimoStatus(h, &fs, &ps), KL_OK);
    {
        unsigned pw = 0, fw = 0;
        sscanf(answer, "%4x", &pw);
        sscanf(answer + 5, "%4x", &fw);
        CHECK(ps == pw && fs == fw);
    }
    CHECK_RC(ObtenerNumeroDePaquetes(h, &sent, &received, &command), KL_OK);
    CHECK(sent == received && command == '*');
    CHECK_RC(CloseComFiscal(h), KL_OK);
}

static void test_bad_buffers_and_arguments(void) {
    char small[8];
    unsigned short fs, ps;
    int h = OpenSimFiscal("kal");
    CHECK(h >= 0);
    CHECK_RC(MandaPaqueteFiscal(h, NULL), KL_ERR_ARGUMENT);
    CHECK_RC(MandaPaqueteFiscal(h, ""), KL_ERR_ARGUMENT);
    CHECK_RC(MandaPaqueteFiscal(h, "*"), KL_OK);

    CHECK_RC(UltimaRespuesta(h, NULL, 1024), KL_ERR_ARGUMENT);
    CHECK_RC(UltimaRespuesta(h, small, 0), KL_ERR_ARGUMENT);
    CHECK_RC(UltimaRespuesta(h, small, -1), KL_ERR_ARGUMENT);
    CHECK_RC(UltimaRespuesta(h, small, INT_MIN), KL_ERR_ARGUMENT);
    /* A short buffer gets what fits, NUL-terminated, and not a byte more. */
    memset(small, 'x', sizeof small);
    CHECK_RC(UltimaRespuesta(h, small, 5), KL_OK);
    CHECK(strlen(small) == 4 && is_hex4(small) && small[5] == 'x');
    memset(small, 'x', sizeof small);
    CHECK_RC(UltimaRespuesta(h, small, 1), KL_OK);
    CHECK(small[0] == 0 && small[1] == 'x');

    /* Null out parameters are skipped, the others still filled. */
    CHECK_RC(UltimoStatus(h, NULL, NULL), KL_OK);
    ps = 0xBEEF;
    CHECK_RC(UltimoStatus(h, NULL, &ps), KL_OK);
    CHECK(ps != 0xBEEF);
    fs = 0xBEEF;
    CHECK_RC(UltimoStatus(h, &fs, NULL), KL_OK);
    CHECK(fs != 0xBEEF);
    CHECK_RC(ObtenerNumeroDePaquetes(h, NULL, NULL, NULL), KL_OK);

    CHECK_RC(EnviarByte(h, -1), KL_ERR_ARGUMENT);
    CHECK_RC(EnviarByte(h, 256), KL_ERR_ARGUMENT);
    CHECK_RC(CambiarVelocidad(h, 1234), KL_ERR_ARGUMENT);
    CHECK_RC(CambiarVelocidad(h, -9600), KL_ERR_ARGUMENT);
    CHECK_RC(OpenSimFiscal("no-es-un-modelo"), KL_ERR_ARGUMENT);
    CHECK_RC(OpenTcpFiscal(NULL, 9100, 0, 0), KL_ERR_ARGUMENT);
    CHECK_RC(OpenTcpFiscal("127.0.0.1", 0, 0, 0), KL_ERR_ARGUMENT);
    CHECK_RC(OpenDeviceFiscal(NULL, 0), KL_ERR_ARGUMENT);
    CHECK_RC(OpenDeviceFiscal("", 0), KL_ERR_ARGUMENT);
    CHECK_RC(OpenComFiscal(0, 0), KL_ERR_ARGUMENT);
    CHECK_RC(SetFileLog(NULL), KL_OK);
    CHECK_RC(CloseComFiscal(h), KL_OK);
}

static void test_foreign_and_closed_handles(void) {
    static const int never_opened[] = {-1, -2, 8, 1000, INT_MAX, INT_MIN, 0};
    size_t i;
    int h, other;
    /* A table of handles no link has: nothing is open at this point, so 0
       (the first handle the library gives) is foreign too. */
    for (i = 0; i < sizeof never_opened / sizeof never_opened[0]; i++)
        every_handle_call(never_opened[i], KL_ERR_HANDLE);

    h = OpenSimFiscal(NULL);
    other = OpenSimFiscal(NULL);
    CHECK(h >= 0 && other >= 0 && h != other);
    CHECK_RC(MandaPaqueteFiscal(h, "*"), KL_OK);
    /* The other link has its own state: no answer yet, nothing to repeat. */
    CHECK_RC(UltimaRespuesta(other, (char[16]){0}, 16), KL_ERR_NO_ANSWER);
    CHECK_RC(RepetirPaqueteFiscal(other), KL_ERR_NOTHING_SENT);
    CHECK_RC(CloseComFiscal(h), KL_OK);
    every_handle_call(h, KL_ERR_HANDLE);
    /* Closing one link leaves the other working. */
    CHECK_RC(MandaPaqueteFiscal(other, "*"), KL_OK);
    CHECK_RC(CloseComFiscal(other), KL_OK);
    every_handle_call(other, KL_ERR_HANDLE);
}

struct seen {
    int calls;
    int last_byte;
    int marker;
};

static void KORVALINK_CALL count_keepalive(int caracter, int port, void* user) {
    struct seen* s = (struct seen*)user;
    (void)port;
    s->calls++;
    s->last_byte = caracter;
}

static int plain_calls;
static void KORVALINK_CALL plain_keepalive(int caracter, int port) {
    (void)caracter;
    (void)port;
    plain_calls++;
}

/* The daily X report keeps the simulated printer busy for a while, sending
   DC2/DC4 meanwhile. */
static const char XReport[] = {0x39, 0x1C, 'X', 0};

static void test_keepalive_with_user_pointer(void) {
    struct seen s = {0, 0, 12345};
    int h = OpenSimFiscal(NULL);
    CHECK(h >= 0);
    SetKeepAliveHandlerEx(count_keepalive, &s);
    CHECK_RC(MandaPaqueteFiscal(h, XReport), KL_OK);
    CHECK(s.calls >= 1 && (s.last_byte == 0x12 || s.last_byte == 0x14) && s.marker == 12345);

    /* The plain handler replaces the one with a pointer, and back. */
    SetKeepAliveHandler(plain_keepalive);
    s.calls = 0;
    CHECK_RC(MandaPaqueteFiscal(h, XReport), KL_OK);
    CHECK(plain_calls >= 1 && s.calls == 0);
    SetKeepAliveHandlerEx(NULL, NULL);
    plain_calls = 0;
    CHECK_RC(MandaPaqueteFiscal(h, XReport), KL_OK);
    CHECK(plain_calls == 0 && s.calls == 0);
    CHECK_RC(CloseComFiscal(h), KL_OK);
}

int main(void) {
    const char* v = KorvaLinkVersion();
    CHECK(v != NULL && strchr(v, '.') != NULL);
    test_foreign_and_closed_handles();
    test_answer_of_the_simulator();
    test_bad_buffers_and_arguments();
    test_keepalive_with_user_pointer();
    printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
