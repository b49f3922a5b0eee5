// The page's HTTP server with bounds of its own: a request is read whole
// (head and body, within limits of size, count of header lines and time)
// before the HTTP library parses it, so that neither a flood of headers nor
// connections that trickle a byte at a time can take its memory or its
// workers.
#pragma once
#include <cstddef>

#include <httplib.h>

namespace korvaweb {

// Nothing the API takes is near this; a larger body is refused unread.
const size_t MaxBody = 64 * 1024;

class BoundedServer : public httplib::Server {
public:
    BoundedServer();

private:
    bool process_and_close_socket(socket_t Sock) override;
};

}  // namespace korvaweb
