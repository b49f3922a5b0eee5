// The keep-alive handler with a caller's pointer. The link calls one plain
// handler; this one stands in for it and hands the pointer back, so the
// exchange code knows a single kind of handler.
#include "korvalink.h"

namespace {

KeepAliveHandlerExFn ExHandler = nullptr;
void* ExUser = nullptr;

void KORVALINK_CALL CallExHandler(int Caracter, int Port) {
    // Read afresh: the handler may have replaced itself.
    if (ExHandler != nullptr) ExHandler(Caracter, Port, ExUser);
}

}  // namespace

void SetKeepAliveHandlerEx(KeepAliveHandlerExFn Handler, void* User) {
    ExHandler = Handler;
    ExUser = User;
    SetKeepAliveHandler(Handler != nullptr ? CallExHandler : nullptr);
}
