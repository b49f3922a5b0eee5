// What the end-to-end tests of korva-sim set on the link around each test:
// short time-outs (the simulator answers at once), the retries the test
// asks for, the classic protocol and variant; all given back afterwards.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "korvalink.hpp"

class SimBinaryFixture : public ::testing::Test {
protected:
    SimBinaryFixture(std::string Binary, int WantedRetries) : Binary(std::move(Binary)), Wanted(WantedRetries) {}
    void SetUp() override {
        ASSERT_EQ(access(Binary.c_str(), X_OK), 0) << "build korva-sim first";
        Saved = korvalink::GetTimeouts();
        korvalink::SetTimeouts({400, 200, 3000});
        Retries = SetCommandRetries(Wanted);
        SetModoEpson(0);
        ProtocolMode(0);
    }
    void TearDown() override {
        korvalink::SetTimeouts(Saved);
        SetCommandRetries(Retries);
    }

private:
    std::string Binary;
    int Wanted;
    korvalink::Timeouts Saved{};
    int Retries = 3;
};
