// Field formats read from the model's forms: the prompt "Monto (XXXXXXXXX.XX)"
// is the printer's own statement of what the field holds.
#include "simfields.h"

#include <cstring>
#include <string>

namespace korvasim {

namespace {

struct Format {
    int Before = -1;  // -1: the prompt gives no number format
    int After = 0;
};

// The "(XXX.XX)" of a prompt.
Format FormatOf(const char* Prompt) {
    Format f;
    for (const char* p = Prompt ? std::strchr(Prompt, '(') : nullptr; p;
         p = std::strchr(p + 1, '(')) {
        const char* q = p + 1;
        int before = 0, after = 0;
        while (*q == 'X') before++, q++;
        if (*q == '.')
            for (q++; *q == 'X'; q++) after++;
        if (before > 0 && *q == ')') {
            f.Before = before;
            f.After = after;
            return f;
        }
    }
    return f;
}

bool Fits(const std::string& Value, const Format& F) {
    if (F.Before < 0 || Value.empty()) return true;
    // A plus sign says nothing; a minus is a sign the format has no room for.
    std::string v = Value[0] == '+' ? Value.substr(1) : Value;
    size_t point = v.find('.');
    std::string whole = v.substr(0, point);
    std::string part = point == std::string::npos ? "" : v.substr(point + 1);
    for (char c : whole + part)
        if (c < '0' || c > '9') return false;  // a minus, a second point, anything else
    // Zeros that do not change the value take no digit of the field.
    size_t lead = whole.find_first_not_of('0');
    int wholeDigits = lead == std::string::npos ? 0 : (int)(whole.size() - lead);
    size_t trail = part.find_last_not_of('0');
    int partDigits = trail == std::string::npos ? 0 : (int)trail + 1;
    return wholeDigits <= F.Before && partDigits <= F.After;
}

}  // namespace

bool FieldsFit(const COMMANDSET* Row, const Request& Req) {
    if (Row == nullptr || Row->Form == nullptr) return true;
    // Field i answers prompt i up to the first row that prompts nothing (a
    // dialog may write several fields there).
    for (size_t i = 0; i < Req.Fields.size() && Row->Form[i].Msg && *Row->Form[i].Msg; i++)
        if (!Fits(Req.Fields[i], FormatOf(Row->Form[i].Msg))) return false;
    return true;
}

}  // namespace korvasim
