// In-place field splitting of C buffers with a switchable separator set.
#include <cstring>

#include "core/utils.h"

// Splits a buffer in place by writing NUL over separators and pointing field slots into the text.
// The separator set is the shared curfs, which setfs swaps and which returns the old set so a
// caller can put it back. split merges runs of separators, while split2 gives an empty field for
// each extra separator. Both first cut trailing separators, stop at nfields and point the unused
// slots at one shared empty string.
const char fsdefault[] = {' ', '\t', '\r', '\n', '\f', 0x1A, 0};
const char* curfs = fsdefault;

// What the unused field slots point to.
static char EmptyField[1] = {0};

const char* setfs(const char* fs) {
    const char* previous = curfs;
    // A null set puts the default back.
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

// Once nfields slots are used, the last field keeps the rest of the text unsplit: "a b c" with 2
// fields gives "a" and "b c".
int split(char* s, char** field, int nfields) {
    if (!field || nfields <= 0)
        return 0;
    int count = 0;
    if (s) {
        CutTrailing(s);
        bool inField = false;
        for (char* p = s; *p && count < nfields; p++) {
            if (!inField) {
                if (!isfs((unsigned char)*p)) {
                    field[count++] = p;
                    inField = true;
                }
            } else if (isfs((unsigned char)*p)) {
                *p = 0;
                inField = false;
            }
        }
    }
    FillRest(field, count, nfields);
    return count;
}

int split2(char* s, char** field, int nfields) {
    if (!field || nfields <= 0)
        return 0;
    int count = 0;
    if (s) {
        CutTrailing(s);
        char* p = s;
        // Leading separators are skipped, so they never produce empty fields.
        while (*p && isfs((unsigned char)*p))
            p++;
        bool inField = false;
        // For example, "a  b" with 3 fields gives "a", "" and "b", and returns 3.
        for (; *p && count < nfields; p++) {
            if (!inField) {
                if (isfs((unsigned char)*p)) {
                    // A separator right after another: an empty field.
                    *p = 0;
                    field[count++] = p;
                } else {
                    field[count++] = p;
                    inField = true;
                }
            } else if (isfs((unsigned char)*p)) {
                *p = 0;
                inField = false;
            }
        }
    }
    FillRest(field, count, nfields);
    return count;
}
