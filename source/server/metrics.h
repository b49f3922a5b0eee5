// The server's metrics for Prometheus: /metrics in its text format, served
// by a thread of its own on --metricas. What the clients' thread counts is
// kept on a board under its own lock, and the printer's state is the
// printer side's snapshot: a scrape never waits for an exchange.
#pragma once
#include <string>

#include "printer.h"
#include "server/printserver.h"

struct MetricsBoard;

// Starts serving when the options ask for it; the board is made either way
// (the Note calls take it). nullptr only when memory ran out.
MetricsBoard* StartMetrics(const PrintServerOptions& O, PrinterSide* Printer, int Version);
void StopMetrics(MetricsBoard* Board);

void NoteClients(MetricsBoard* Board, int Connected);
void NoteRefused(MetricsBoard* Board);
void NoteExchange(MetricsBoard* Board, double Seconds);
void NoteQueueWait(MetricsBoard* Board, double Seconds);

// The page itself, from a snapshot of both sides.
std::string MetricsPage(MetricsBoard* Board);
