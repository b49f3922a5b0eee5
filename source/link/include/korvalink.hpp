// korvalink's C++ extras, beside the C interface of korvalink.h: a printer
// of the program's own behind a link (LinkPeer, OpenPeerFiscal), giving up
// the wait from a plain keep-alive handler (AbandonExchange), and the
// process-wide time-outs as one structure. The in-tree programs and tests
// use them; the Linux shared and static libraries export them. The Windows
// DLL exports only the C names of korvalink.h, so a program that uses the
// DLL uses those (OpenSimFiscal, KorvaLinkAbandonExchange,
// KorvaLinkSetDefaultTimeouts...).
#ifndef KORVALINK_HPP
#define KORVALINK_HPP
#include <stddef.h>

#include "korvalink.h"

namespace korvalink {

/* The far end of an in-process link: a printer that lives in this process.
   The link owns the peer once it is opened and deletes it when closed. */
class LinkPeer {
public:
    virtual ~LinkPeer() {}
    /* Bytes from the host to the printer. */
    virtual void Write(const unsigned char* Data, size_t Len) = 0;
    /* Bytes from the printer: the count read, 0 when TimeoutMs passed with
       nothing to give, -1 when the printer is gone. */
    virtual int Read(unsigned char* Buffer, size_t Max, int TimeoutMs) = 0;
    /* The host changed its line speed. */
    virtual void SetSpeed(korva_int32 Baud) { (void)Baud; }
};

/* The peer is deleted when the link closes, or at once when it cannot open.
   Place names a printer that outlives its links (as a serial port or an
   address does): a new link to the same place takes over the last frame
   sent there, to repeat it. NULL: a new printer with every link. */
KORVALINK_API int OpenPeerFiscal(LinkPeer* Peer);
KORVALINK_API int OpenPeerFiscal(LinkPeer* Peer, const char* Place);

/* Called from the keep-alive handler: the exchange in progress stops waiting
   as soon as the handler returns and answers KL_ABANDONED. The printer may
   still complete the command; its late answer carries that exchange's
   sequence byte, so the next exchange never takes it for its own. */
KORVALINK_API void AbandonExchange();

/* Time-outs in milliseconds (settings, with defaults fit for a real printer:
   1000, 300, 5000). Values of 0 or less leave that setting as it was. */
struct Timeouts {
    int FirstByte;  /* from the end of a request to the first answer byte */
    int InterByte;  /* between bytes of one answer */
    int KeepAlive;  /* after each DC2/DC4, restarted by every one */
};
KORVALINK_API Timeouts GetTimeouts();
KORVALINK_API void SetTimeouts(const Timeouts& T);

}  // namespace korvalink

#endif  // KORVALINK_HPP
