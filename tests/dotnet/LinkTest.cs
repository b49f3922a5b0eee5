// The Korva.Link package's assembly as a C# program uses it: a whole ticket
// against korva-sim --tcp and against the printer in the process, CP850
// text, a fault, lost answers resolved by Repeat(), the keep-alive event.
// Usage: mono LinkTest.exe HOST:PORT
using System;
using System.Collections.Generic;
using Korva;

static class LinkTest {
    static int Failed;

    static void Check(bool Ok, string What) {
        Console.WriteLine("{0}: {1}", Ok ? "ok" : "FALLA", What);
        if (!Ok) Failed++;
    }

    static Answer Item(Link L, string Text) {
        return L.Send("B", Text, "1.0", "10.00", "21.00", "M", "0.0", "1", "T");
    }

    static string Ticket(Link L) {
        L.Send("@", "B", "T");
        Item(L, "Pan");
        Item(L, "Ñandú");
        L.Send("D", "Efectivo", "20.00", "T", "0");
        return L.Send("E").Fields[0];
    }

    static int Main(string[] Args) {
        Console.WriteLine("korvalink {0}", Link.Version);
        using (var link = new Link(Args[0])) {
            string number = Ticket(link);
            Check(number.Length == 8, "ticket " + number + " contra korva-sim en " + Args[0]);
        }
        using (var link = Link.Sim()) {
            Ticket(link);
            string json = link.Printer.DocumentJson();
            Check(json.Contains("\"Ñandú\"") && json.Contains("\"total\":20.0"), "ticket en proceso: " + json.Length + " bytes de JSON");
            Check(link.Printer.Document().Contains("Ñandú"), "el documento impreso lleva el texto en CP850");
            try {
                link.Send("@", "B", "T");
                Item(link, "Té ☕");
                Check(false, "un carácter sin CP850 se rechaza");
            } catch (ArgumentException e) {
                Check(e.Message.Contains("campo 1"), "un carácter sin CP850 se rechaza: " + e.Message);
            }
            link.Printer.SetFault("tapa");
            Check((link.Send(0x2A).PrinterStatus & 0x0100) != 0 && link.Printer.Fault("tapa"), "tapa abierta en el estado");
            link.Printer.SetFault("tapa", false);

            link.SetTimeouts(300);
            link.Printer.DropNext(3);
            try {
                Item(link, "Leche");
                Check(false, "respuestas perdidas: resultado desconocido");
            } catch (OutcomeUnknownException e) {
                Check(e.Code == Link.ERR_TIMEOUT && e.Text.Length > 0, "resultado desconocido: " + e.Message);
                Answer again = e.Repeat();
                Check((again.FiscalStatus & 0x00FB) == 0, "Repeat() lo resuelve");
            }
            string last = link.Printer.DocumentJson();
            Check(last.Split(new[] { "\"Leche\"" }, StringSplitOptions.None).Length == 3, "Leche impresa una vez");

            var heard = new List<int>();
            link.KeepAlive += (sender, e) => heard.Add(e.Byte);
            link.Printer.Busy(800);
            link.Send("*");
            Check(heard.Count > 0 && heard.TrueForAll(b => b == 0x12 || b == 0x14), "evento KeepAlive: " + heard.Count);
        }
        try {
            Link.Sim("no-existe");
            Check(false, "modelo desconocido");
        } catch (OpenException e) {
            Check(e.Code == Link.ERR_ARGUMENT, "modelo desconocido: " + e.Message);
        }
        Console.WriteLine("dotnet: {0} fallas", Failed);
        return Failed == 0 ? 0 : 1;
    }
}
