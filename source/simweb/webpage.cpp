// The live page: everything inline, so that it works on a machine without
// a network beyond itself. It polls the JSON API and redraws what changed.
#include "webparts.h"

namespace korvaweb {

const char PageHtml[] = R"PAGE(<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<title>korva-sim</title>
<style>
body { font-family: sans-serif; margin: 0; background: #e8e6e1; color: #222; }
header { background: #333; color: #eee; padding: 6px 12px; }
header h1 { font-size: 16px; display: inline; margin-right: 16px; }
#printers button { margin: 2px; border: 1px solid #777; background: #555; color: #eee; padding: 3px 8px; cursor: pointer; }
#printers button.sel { background: #eee; color: #222; }
#printers .client { color: #7c7; }
#conn { color: #f88; margin-left: 12px; }
main { display: flex; gap: 16px; padding: 12px; align-items: flex-start; }
#rollbox { flex: 0 0 auto; max-height: calc(100vh - 70px); overflow-y: auto; background: #bbb; padding: 8px; }
#roll { background: #fffef8; padding: 8px 10px; min-width: 24ch; box-shadow: 0 0 4px #888; }
#roll pre { font-family: monospace; font-size: 13px; margin: 0; padding: 6px 0; border-bottom: 1px dashed #aaa; white-space: pre; }
#roll pre.open { background: #f3f7e6; }
#roll pre.cancelled { color: #933; }
#roll .empty { color: #888; font-style: italic; }
#side { flex: 1 1 auto; min-width: 320px; }
section { background: #fff; margin-bottom: 12px; padding: 8px 12px; box-shadow: 0 0 3px #aaa; }
h2 { font-size: 14px; margin: 0 0 6px 0; }
.word { font-family: monospace; font-weight: bold; }
ul.bits { margin: 4px 0 8px 0; padding-left: 20px; }
ul.bits li { font-size: 13px; }
table { border-collapse: collapse; font-size: 13px; }
td { padding: 1px 8px 1px 0; }
td.n { text-align: right; font-family: monospace; }
#faults button, #resets button { margin: 3px; padding: 4px 8px; cursor: pointer; }
#faults button.on { background: #c33; color: #fff; }
#faults input { width: 7ch; }
#msg { color: #933; font-size: 13px; min-height: 1em; }
</style>
</head>
<body>
<header><h1>korva-sim</h1><span id="printers"></span><span id="conn"></span></header>
<main>
<div id="rollbox"><div id="roll"><div class="empty">Sin documentos impresos</div></div></div>
<div id="side">
<section id="model"><h2 id="title"></h2><div id="client"></div></section>
<section id="status"><h2>Estado</h2>
<div>Estado del impresor: <span class="word" id="printer-word"></span></div><ul class="bits" id="printer-bits"></ul>
<div>Estado fiscal: <span class="word" id="fiscal-word"></span></div><ul class="bits" id="fiscal-bits"></ul>
</section>
<section><h2>Documento abierto</h2><table id="document"></table></section>
<section><h2>Contadores</h2><table id="counters"></table></section>
<section><h2>Totales del dia</h2><table id="day"></table></section>
<section><h2>Fallas</h2><div id="faults"></div><div id="resets"></div><div id="msg"></div></section>
</div>
</main>
<script>
"use strict";
const $ = s => document.querySelector(s);
let cur = Number(location.hash.slice(1)) || 0;
let drawnFaults = "";

function el(tag, text, cls) {
  const e = document.createElement(tag);
  if (text !== undefined) e.textContent = text;
  if (cls) e.className = cls;
  return e;
}

async function api(path, opts) {
  const r = await fetch(path, opts);
  const j = await r.json();
  if (!r.ok) throw new Error(j.error || String(r.status));
  return j;
}

function choose(i) {
  cur = i;
  location.hash = String(i);
  drawnFaults = "";
  resetRoll();
  tick(true);
}

function drawPrinters(list) {
  const box = $("#printers");
  box.textContent = "";
  for (const p of list) {
    const b = el("button", (p.index + 1) + " " + p.model + " " + p.address);
    if (p.index === cur) b.className = "sel";
    if (p.client) b.append(el("span", " \u25cf", "client"));
    b.onclick = () => choose(p.index);
    box.append(b);
  }
}

function drawBits(id, bits) {
  const ul = $(id);
  ul.textContent = "";
  for (const b of bits) ul.append(el("li", b.text + " (bit " + b.bit + ")"));
}

function drawTable(id, rows) {
  const t = $(id);
  t.textContent = "";
  for (const [label, value] of rows) {
    const tr = el("tr");
    tr.append(el("td", label), el("td", String(value), "n"));
    t.append(tr);
  }
}

const KIND = {none: "ninguno", fiscal: "fiscal", nonfiscal: "no fiscal", dnfh: "no fiscal homologado"};

function drawState(s) {
  $("#title").textContent = s.name + " (" + s.model + ") en " + s.address;
  $("#client").textContent = s.client ? "Cliente: " + s.client : "Sin cliente";
  $("#printer-word").textContent = s.status.printer.word;
  $("#fiscal-word").textContent = s.status.fiscal.word;
  drawBits("#printer-bits", s.status.printer.bits);
  drawBits("#fiscal-bits", s.status.fiscal.bits);
  const d = s.document;
  const doc = [["Tipo", KIND[d.open] || d.open]];
  if (d.open !== "none")
    doc.push(["Letra", d.type], ["Items", d.items], ["Total", d.total.toFixed(2)], ["Pagado", d.paid.toFixed(2)]);
  drawTable("#document", doc);
  const c = s.counters;
  drawTable("#counters", [["Ultimo B/C", c.last_bc], ["Ultimo A", c.last_a],
    ["Ultima NC B/C", c.last_credit_bc], ["Ultima NC A", c.last_credit_a],
    ["Ultimo remito", c.last_remito], ["Ultimo DNFH", c.last_dnfh], ["Z", c.z], ["X", c.x],
    ["Comandos atendidos", s.exchanges]]);
  const t = s.day;
  drawTable("#day", [["Documentos fiscales", t.fiscal_documents], ["Cancelados", t.fiscal_cancelled],
    ["No fiscales", t.nonfiscal], ["No fiscales homologados", t.dnfh],
    ["Ventas", t.sales.toFixed(2)], ["IVA", t.vat.toFixed(2)], ["Impuestos internos", t.internal_taxes.toFixed(2)],
    ["Percepciones", t.perceptions.toFixed(2)], ["Notas de credito", t.credits.toFixed(2)]]);
  drawFaultButtons(s.faults);
}

async function post(path, body) {
  try {
    await api("/api/printers/" + cur + path, {method: "POST", headers: {"Content-Type": "application/json"},
                                              body: JSON.stringify(body)});
    $("#msg").textContent = "";
  } catch (e) {
    $("#msg").textContent = e.message;
  }
  tick(true);
}

function drawFaultButtons(faults) {
  const key = JSON.stringify(faults);
  if (key === drawnFaults) return;
  drawnFaults = key;
  const box = $("#faults");
  box.textContent = "";
  for (const f of faults) {
    const b = el("button", f.label);
    b.dataset.fault = f.name;
    if (f.held) {
      if (f.on) b.className = "on";
      b.title = f.on ? "Quitar la falla" : "Provocar la falla";
      b.onclick = () => post("/faults/" + f.name, {on: !f.on});
      box.append(b);
    } else if (f.amount) {
      const n = el("input");
      n.type = "number"; n.min = "0"; n.value = f.amount === "ms" ? "2000" : "1";
      n.dataset.amount = f.name;
      b.onclick = () => post("/faults/" + f.name, {[f.amount]: Number(n.value)});
      const span = el("span");
      span.append(b, n);
      box.append(span);
    } else {
      b.onclick = () => post("/faults/" + f.name, {});
      box.append(b);
    }
  }
}

/*ROLL*/
function resetRoll() {}
async function drawRoll(s) {}

let timer = null;
async function tick(now) {
  if (timer) clearTimeout(timer);
  timer = null;
  try {
    const list = await api("/api/printers");
    if (cur >= list.printers.length) cur = 0;
    drawPrinters(list.printers);
    const s = await api("/api/printers/" + cur + "/state");
    drawState(s);
    await drawRoll(s);
    $("#conn").textContent = "";
  } catch (e) {
    $("#conn").textContent = "Sin respuesta de korva-sim: " + e.message;
  }
  if (!timer) timer = setTimeout(tick, 500);
}
tick();
</script>
</body>
</html>
)PAGE";

}  // namespace korvaweb
