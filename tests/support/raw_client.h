// A point-of-sale program on a raw socket against korva-server: a request,
// then messages until the answer, as the bench's client reads them.
#pragma once
#include <string>
#include <vector>

// Four hexadecimal digits and a separator: the start of a printer's answer.
bool BeginsAsAnswer(const std::string& m);

class RawClient {
public:
    explicit RawClient(const std::string& Port);
    ~RawClient() { Close(); }
    bool Connected() const { return Fd >= 0; }
    bool Send(const std::string& Bytes);
    // The same with '|' written for each field separator.
    bool SendFields(const std::string& Fields);
    // The next message ("" when the connection closed or nothing came).
    std::string Message(int Ms = 8000);
    // The answer to the request sent; the notices before it in Notices, and
    // when each came in NoticeAt. A client that reads late finds notices
    // joined to the answer in one receive: they are split off as the bench
    // does (a status word such as DC20 is an answer, not a notice).
    std::string Answer(int Ms = 15000);
    // Only its sending side: it still reads.
    void HalfClose();
    void Close();
    std::vector<std::string> Notices;
    std::vector<long long> NoticeAt;
    int Fd;
};
