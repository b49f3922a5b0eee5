// The link writes the trace and the reader reads it: every line korvalink
// writes through a day's faults (busy, lost and damaged answers, a repeat,
// a speed change, a cut link) must be one the reader knows. A word changed
// on one side fails here.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "catalogue/modelos.h"
#include "korvalink.hpp"
#include "scratch.h"
#include "sim/sim.h"
#include "sim/simwire.h"
#include "test_files.h"
#include "traza/lectura.h"
#include "traza/linea.h"
#include "traza/salidas.h"

namespace {

using namespace traza;

TEST(TrazaEnlace, EveryLineTheLinkWritesIsReadBack) {
    ScratchDir dir("traza_enlace");
    std::string trace = dir.In("enlace.log");
    ASSERT_EQ(SetFileLog(trace.c_str()), KL_OK);
    korvalink::Timeouts previous = korvalink::GetTimeouts();
    korvalink::SetTimeouts({150, 50, 1000});
    korvasim::Wire* wire = nullptr;
    int h = OpenSimFiscalWire("kal", &wire);
    ASSERT_GE(h, 0);
    wire->SetKeepAliveEvery(100);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), KL_OK);
    wire->Busy(350);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), KL_OK);
    wire->DropNext(1);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), KL_OK);
    wire->CorruptNext(1);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), KL_OK);
    wire->DropNext(4);
    EXPECT_EQ(MandaPaqueteFiscal(h, "@\x1c" "B\x1c" "T"), KL_ERR_TIMEOUT);
    EXPECT_EQ(RepetirPaqueteFiscal(h), KL_OK);
    EXPECT_EQ(CambiarVelocidad(h, 19200), KL_OK);
    EnviarByte(h, 0x15);
    wire->Disconnect();
    EXPECT_LT(MandaPaqueteFiscal(h, "*"), 0);
    CloseComFiscal(h);
    SetFileLog(nullptr);
    korvalink::SetTimeouts(previous);

    std::istringstream in(ReadFile(trace));
    std::string texto;
    std::set<Evento> vistos;
    while (std::getline(in, texto)) {
        // Windows writes its trace in CR LF, which the reader takes off.
        if (!texto.empty() && texto.back() == '\r') texto.pop_back();
        Linea l;
        LeerLinea(texto, &l);
        EXPECT_EQ(l.Tipo, LINEA_ENLACE) << texto << " " << l.Motivo;
        EXPECT_NE(l.Ev, EV_DESCONOCIDO) << texto;
        vistos.insert(l.Ev);
    }
    for (Evento e : {EV_ABRE, EV_ENVIA, EV_RECIBE, EV_DANADA, EV_TIEMPO, EV_REPITE, EV_VELOCIDAD, EV_RESULTADO,
                     EV_CIERRA})
        EXPECT_TRUE(vistos.count(e)) << "event " << e << " not in the trace:\n" << ReadFile(trace);

    // And read whole: the faults counted where they happened.
    std::string salida = dir.In("salida.txt");
    std::FILE* out = std::fopen(salida.c_str(), "wb");
    std::FILE* f = std::fopen(trace.c_str(), "rb");
    SalidaTexto t(out);
    Resultado r = LeerTrazas({{trace, f}}, GetVersionCF("kal"), Opciones(), [&](int) { return &t; });
    std::fclose(f);
    std::fclose(out);
    std::string leido = ReadFile(salida);
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    for (const char* dice : {"Impresor ocupado: ", "Respuestas dañadas: 1", "Repeticiones de la última trama: 1",
                             "cambio de velocidad a 19200 baudios", "Apertura de Documento Fiscal [40]",
                             "(repetición)", "NAK al impresor: "})
        EXPECT_NE(leido.find(dice), std::string::npos) << dice << "\n" << leido;
    EXPECT_EQ(leido.find("operación fiscal doble"), std::string::npos) << leido;
}

}  // namespace
