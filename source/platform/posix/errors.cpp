// The tree's Spanish text of an error number; for a number it lacks,
// strerror in the user's message language (LC_MESSAGES from the
// environment), without changing the process's own locale, which the bench
// leaves as "C" for its number formats. strerror_l, not strerror: it
// writes no buffer that another thread's call shares.
#include "platform/errors.h"

#include <locale.h>
#include <string.h>

#include <string>
#include "errnotext.h"

namespace platform {

namespace {

locale_t UserMessages() {
    static locale_t Locale = newlocale(LC_MESSAGES_MASK, "", static_cast<locale_t>(0));
    return Locale;
}

// The C library's own texts, where the user's language is not at hand.
locale_t PlainMessages() {
    static locale_t Locale = newlocale(LC_MESSAGES_MASK, "C", static_cast<locale_t>(0));
    return Locale;
}

}  // namespace

std::string ErrnoWords(int Errno) {
    if (const char* Spanish = SpanishErrnoText(Errno)) return Spanish;
    locale_t l = UserMessages();
    if (l == static_cast<locale_t>(0)) l = PlainMessages();
    if (l == static_cast<locale_t>(0)) return "error " + std::to_string(Errno);
    const char* Text = strerror_l(Errno, l);
    return Text != nullptr ? Text : "";
}

std::string SystemErrorWords(int Code) { return ErrnoWords(Code); }

}  // namespace platform
