/* korvalink.dll as a program in another language reaches it: loaded with
   LoadLibrary, each call found by its bare name with GetProcAddress and
   called through a declaration of its own (as VB6's Declare or .NET's
   P/Invoke write it), __stdcall on x86, without korvalink.h.

     loadlibrary_test DLL DEF [HOST:PORT]

   DEF is the korvalink.def shipped beside the DLL: every name in it must be
   found undecorated. HOST:PORT is a korva-sim --tcp to talk to as well. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#define CALL __stdcall /* the one convention on x64; what VB6 calls on x86 */

typedef const char*(CALL* VersionFn)(void);
typedef int(CALL* OpenSimFn)(const char*);
typedef int(CALL* OpenTcpFn)(const char*, int, int, int);
typedef int(CALL* HandleFn)(int);
typedef int(CALL* SendFn)(int, const char*);
typedef int(CALL* AnswerFn)(int, char*, int);
typedef int(CALL* StatusFn)(int, unsigned short*, unsigned short*);

/* The documented codes this test expects. */
enum { OK = 0, ERR_HANDLE = -1, ERR_ARGUMENT = -8, STATPRN = -9 };

static int passed, failed;

static void check(int cond, const char* what) {
    if (cond) {
        passed++;
    } else {
        failed++;
        fprintf(stderr, "falla: %s\n", what);
    }
}

static void check_rc(int got, int want, const char* what) {
    if (got != want) fprintf(stderr, "%s: %d, se esperaba %d\n", what, got, want);
    check(got == want, what);
}

static HMODULE dll;

/* The plain function type through which GetProcAddress's answer is cast to
   each call's own type. */
typedef void (*AnyFn)(void);

static AnyFn need(const char* name) {
    AnyFn f = (AnyFn)GetProcAddress(dll, name);
    if (f == NULL) {
        fprintf(stderr, "GetProcAddress(%s) fallo\n", name);
        exit(1);
    }
    return f;
}

/* Every name of the .def resolves bare; an x86 decoration never does. */
static void check_def_names(const char* def) {
    char line[256], name[256];
    int names = 0;
    FILE* f = fopen(def, "r");
    check(f != NULL, "abrir el .def");
    if (f == NULL) return;
    while (fgets(line, sizeof line, f)) {
        char* at;
        if (sscanf(line, " %255s", name) != 1 || strcmp(name, "LIBRARY") == 0 ||
            strcmp(name, "EXPORTS") == 0 || line[0] != ' ')
            continue;
        at = strchr(name, '@');
        if (at != NULL) {
            check(GetProcAddress(dll, name) == NULL, "nombre decorado exportado");
            *at = 0;
        }
        if (GetProcAddress(dll, name) == NULL) fprintf(stderr, "no exporta %s\n", name);
        check(GetProcAddress(dll, name) != NULL, "nombre del .def exportado");
        names++;
    }
    fclose(f);
    check(names > 0, "el .def lista nombres");
}

/* A status request on an open link, its answer and status words. */
static void exchange(int h, const char* where, int show) {
    char answer[512];
    unsigned short fs = 0xBEEF, ps = 0xBEEF;
    int rc = ((SendFn)need("MandaPaqueteFiscal"))(h, "*");
    check(rc == OK || rc == STATPRN, where);
    check_rc(((AnswerFn)need("UltimaRespuesta"))(h, answer, (int)sizeof answer), OK, where);
    check(strlen(answer) >= 9 && answer[4] == 0x1C, where);
    check_rc(((StatusFn)need("UltimoStatus"))(h, &fs, &ps), OK, where);
    check(fs != 0xBEEF && ps != 0xBEEF, where);
    if (show) printf("%s: %s\n", where, answer);
}

int main(int argc, char** argv) {
    SendFn send;
    HandleFn close_link;
    AnswerFn answer;
    int h, i;
    if (argc < 3) {
        fprintf(stderr, "uso: %s DLL DEF [HOST:PUERTO]\n", argv[0]);
        return 2;
    }
    dll = LoadLibraryA(argv[1]);
    if (dll == NULL) {
        fprintf(stderr, "LoadLibrary(%s) fallo: %lu\n", argv[1], GetLastError());
        return 1;
    }
    check_def_names(argv[2]);
    printf("korvalink %s\n", ((VersionFn)need("KorvaLinkVersion"))());
    send = (SendFn)need("MandaPaqueteFiscal");
    close_link = (HandleFn)need("CloseComFiscal");
    answer = (AnswerFn)need("UltimaRespuesta");

    /* The in-process printer; many calls, so that a convention that left
       the stack unbalanced would not go unseen. */
    h = ((OpenSimFn)need("OpenSimFiscal"))(NULL);
    check(h >= 0, "OpenSimFiscal");
    for (i = 0; i < 200; i++) exchange(h, "impresor en proceso", i == 0);

    /* Bad input gives the documented codes. */
    check_rc(send(-1, "*"), ERR_HANDLE, "handle -1");
    check_rc(send(123456, "*"), ERR_HANDLE, "handle nunca abierto");
    check_rc(send(h, NULL), ERR_ARGUMENT, "comando NULL");
    check_rc(answer(h, NULL, 64), ERR_ARGUMENT, "buffer NULL");
    check_rc(close_link(h), OK, "CloseComFiscal");
    check_rc(send(h, "*"), ERR_HANDLE, "enlace cerrado");
    check_rc(close_link(h), ERR_HANDLE, "cerrar dos veces");

    if (argc > 3) {
        char host[256];
        const char* colon = strrchr(argv[3], ':');
        size_t n = colon ? (size_t)(colon - argv[3]) : 0;
        check(colon != NULL && n < sizeof host, "HOST:PUERTO");
        if (colon != NULL && n < sizeof host) {
            memcpy(host, argv[3], n);
            host[n] = 0;
            h = ((OpenTcpFn)need("OpenTcpFiscal"))(host, atoi(colon + 1), 5000, 0);
            check(h >= 0, "OpenTcpFiscal");
            exchange(h, "korva-sim --tcp", 1);
            check_rc(close_link(h), OK, "CloseComFiscal tcp");
        }
    }
    FreeLibrary(dll);
    printf("loadlibrary: %d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
