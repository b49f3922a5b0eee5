// In-place field splitting of C buffers with a switchable separator set.
#include <cstring>

#include "base/text.h"

const char fsdefault[] = {' ', '\t', '\r', '\n', '\f', 0x1A, 0};
const char* curfs = fsdefault;

// What the unused field slots point to.
static char EmptyField[1] = {0};

const char* setfs(const char* fs) {
    const char* previous = curfs;
    curfs = fs ? fs : fsdefault;
    return previous;
}

int isfs(int c) {
    // The terminator of the set is not a separator.
    if ((c & 0xFF) == 0)
        return 0;
    for (const char* p = curfs; *p; p++)
        if ((unsigned char)*p == (unsigned char)c)
            return 1;
    return 0;
}

static void CutTrailing(char* s) {
    size_t n = strlen(s);
    while (n > 0 && isfs((unsigned char)s[n - 1]))
        s[--n] = 0;
}

static void FillRest(char** field, int from, int nfields) {
    for (int i = from; i < nfields; i++)
        field[i] = EmptyField;
}

// Leading and trailing separators never make fields. Between fields, a run
// of separators is one break, or with EmptyFields every separator after the
// first opens an empty field.
static int SplitFields(char* s, char** field, int nfields, bool EmptyFields) {
    if (!field || nfields <= 0)
        return 0;
    int count = 0;
    if (s) {
        CutTrailing(s);
        char* p = s;
        while (*p && isfs((unsigned char)*p))
            p++;
        bool inField = false;
        for (; *p && count < nfields; p++) {
            if (inField) {
                if (isfs((unsigned char)*p)) {
                    *p = 0;
                    inField = false;
                }
            } else if (!isfs((unsigned char)*p)) {
                field[count++] = p;
                inField = true;
            } else if (EmptyFields) {
                *p = 0;
                field[count++] = p;
            }
        }
    }
    FillRest(field, count, nfields);
    return count;
}

int split(char* s, char** field, int nfields) { return SplitFields(s, field, nfields, false); }

int split2(char* s, char** field, int nfields) { return SplitFields(s, field, nfields, true); }
