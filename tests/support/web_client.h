// A client of korva-sim's JSON API for the tests: one call, its status and
// its body (parsed when it is JSON).
#pragma once
#include <string>

#include <nlohmann/json.hpp>

struct WebReply {
    int Status = 0;          // 0: no answer at all
    std::string Body;
    nlohmann::json Json;     // discarded when the body is not JSON
};

// Address is "host:port" as korva-sim prints it ("http://" and a final "/"
// are allowed).
WebReply WebGet(const std::string& Address, const std::string& Path);
WebReply WebPost(const std::string& Address, const std::string& Path, const std::string& Body,
                 const std::string& Type = "application/json");

// The address korva-sim's line "http://host:port/" names, or "" for another line.
std::string WebAddressOf(const std::string& Line);
