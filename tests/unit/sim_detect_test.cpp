// Every registry model, simulated in process, is recognised by the bench's
// detection steps: status request, alternative variant, Chilean names,
// printer series by field count, version text matched against the registry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalogue/modelos.h"
#include "korvalink.hpp"
#include "sim/sim.h"

namespace {

// Fields split at FS and line feed, empty ones kept.
std::vector<std::string> Split(const char* Text) {
    std::vector<std::string> f(1);
    for (const char* p = Text; *p; p++) {
        if (*p == 0x1C || *p == '\n') f.emplace_back();
        else f.back() += *p;
    }
    return f;
}

bool BeginsWith(const std::string& s, const char* Name) {
    size_t n = std::strlen(Name);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; i++)
        if (std::toupper((unsigned char)s[i]) != Name[i]) return false;
    return true;
}

// The detection of the bench over a link already open; 0 when not found.
int Detect(int H, std::string* Why) {
    int rc = MandaPaqueteFiscal(H, "*");
    if (rc == KL_OTHER_VARIANT) {
        SetModoEpson(1);
        rc = MandaPaqueteFiscal(H, "*");
        if (rc != 0) SetModoEpson(0);
    }
    if (rc != 0) {
        *Why = "status not answered: " + std::to_string(rc);
        return 0;
    }
    char buf[1024];
    unsigned short fiscal = 0, printer = 0;
    UltimaRespuesta(H, buf, sizeof buf);
    UltimoStatus(H, &fiscal, &printer);
    std::vector<std::string> st = Split(buf);
    if (fiscal & 0x0008) {
        for (const std::string& f : st) {
            if (BeginsWith(f, "QDX/P-RUX")) return VER_RUX;
            if (BeginsWith(f, "QDX/P-TAM")) return VER_TAM;
        }
        if (st.size() == 9) return VER_SIL;
        *Why = "Chilean answer with " + std::to_string(st.size()) + " fields";
        return 0;
    }
    if (MandaPaqueteFiscal(H, "\x7f") != 0) {
        *Why = "version not answered";
        return 0;
    }
    UltimaRespuesta(H, buf, sizeof buf);
    UltimoStatus(H, &fiscal, &printer);
    if (fiscal & 0x0008) return st.size() == 3 ? VER_BAX_CIR_DOV : VER_GUL_HIX_FEN;
    std::vector<std::string> ver = Split(buf);
    if (ver.size() < 3) {
        *Why = "version answer without a name";
        return 0;
    }
    int v = MatchVersion(ver[2].c_str());
    if (v <= 0) *Why = "name not in the registry: " + ver[2];
    return v > 0 ? v : 0;
}

TEST(SimDetect, EveryRegistryModelIsRecognised) {
    int count = 0;
    for (int i = 0; Modelos[i].Version != 0; i++) {
        const MODELO& m = Modelos[i];
        SCOPED_TRACE(m.strModel);
        SetModoEpson(0);
        ProtocolMode(0);
        int h = OpenSimFiscal(m.strModel);
        ASSERT_GE(h, 0);
        std::string why;
        EXPECT_EQ(Detect(h, &why), m.Version) << why;
        bool alternative = EsImpresorPanama(m.Version) || EsImpresorVenezuela(m.Version);
        EXPECT_EQ(SetModoEpson(0) == 1, alternative);
        if (m.ManejaStatPrn) {
            // After detection the bench switches the new protocol on.
            ProtocolMode(255);
            EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
            ProtocolMode(0);
        }
        CloseComFiscal(h);
        count++;
    }
    EXPECT_EQ(count, 73);
}

TEST(SimDetect, UnknownKeyIsRefused) {
    EXPECT_LT(OpenSimFiscal("nosuch"), 0);
    int h = OpenSimFiscal(nullptr);  // the default model
    ASSERT_GE(h, 0);
    MandaPaqueteFiscal(h, "\x7f");
    char buf[1024];
    UltimaRespuesta(h, buf, sizeof buf);
    EXPECT_NE(std::strstr(buf, "QDX/P-KALF"), nullptr);
    CloseComFiscal(h);
}

TEST(SimDetect, VariantsAndProtocolsOnlyWhereTheModelSpeaksThem) {
    korvalink::Timeouts saved = korvalink::GetTimeouts();
    korvalink::SetTimeouts({150, 100, 1000});
    int old = SetCommandRetries(1);
    // A classic printer asked in the alternative variant answers in its own.
    int h = OpenSimFiscal("kal");
    SetModoEpson(1);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), KL_OTHER_VARIANT);
    SetModoEpson(0);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    CloseComFiscal(h);
    // A printer without STATPRN stays silent to the new protocol.
    h = OpenSimFiscal("yad");
    ProtocolMode(255);
    int rc = MandaPaqueteFiscal(h, "*");
    EXPECT_LT(rc, 0);
    EXPECT_NE(rc, KL_OTHER_VARIANT);
    EXPECT_NE(rc, KL_STATPRN);
    ProtocolMode(0);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    CloseComFiscal(h);
    SetCommandRetries(old);
    korvalink::SetTimeouts(saved);
}

}  // namespace
