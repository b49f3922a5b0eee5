// The live page: everything inline, so that it works on a machine without
// a network beyond itself. It polls the JSON API and redraws what changed.
#include "webparts.h"

namespace korvaweb {

// The whole page is one raw string, so its text must never contain the closing delimiter )PAGE" or
// the literal ends early. Its script ticks every 500 ms: it fetches the printer list on every
// fourth tick or on demand, then the chosen printer's state. It fetches documents only after the
// last finished one, and only when the revision changed, and exchanges only after the last id
// drawn, keeping 200 rows. A click's tick clears the waiting timer rather than adding a second
// one. The chosen index lives in the URL hash and falls back to 0 past the list's end.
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
.row { display: flex; flex-wrap: wrap; gap: 12px; }
.row section { flex: 1 1 200px; }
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
#exbox { max-height: 16em; overflow-y: auto; }
#exchanges { width: 100%; }
#exchanges th { text-align: left; font-weight: normal; color: #666; padding-right: 8px; }
#exchanges tr.rechazado td, #exchanges tr.nak td { color: #b33; }
#exchanges tr.repetido td, #exchanges tr.reenviado td { color: #957000; }
#exchanges td.f { color: #b33; }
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
<section><h2>Fallas</h2><div id="faults"></div><div id="resets"><button id="reset-day">Nuevo día</button><button id="reset-memory">Nueva memoria fiscal</button></div><div id="msg"></div></section>
<section><h2>Intercambios</h2><div id="exbox"><table id="exchanges"><thead><tr><th>Hora</th><th>Sec.</th><th>Comando</th><th>Veredicto</th><th>Estado</th><th>Fallas</th></tr></thead><tbody></tbody></table></div></section>
<div class="row">
<section><h2>Documento abierto</h2><table id="document"></table></section>
<section><h2>Contadores</h2><table id="counters"></table></section>
<section><h2>Línea</h2><table id="line"></table></section>
<section><h2>Fallas pendientes</h2><table id="pending"></table></section>
<section><h2>Totales del día</h2><table id="day"></table></section>
</div>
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
  resetExchanges();
  tick(true);
}

function drawPrinters(list) {
  const box = $("#printers");
  if (same(box, [cur, list])) return;
  box.textContent = "";
  for (const p of list) {
    const b = el("button", (p.indice + 1) + " " + p.modelo + " " + p.direccion);
    if (p.indice === cur) b.className = "sel";
    if (p.cliente) b.append(el("span", " \u25cf", "client"));
    b.onclick = () => choose(p.indice);
    box.append(b);
  }
}

// What is already drawn is left alone: the page redraws twice a second
// beside a simulator that may be serving dozens of printers.
function same(node, data) {
  const key = JSON.stringify(data);
  if (node.dataset.drawn === key) return true;
  node.dataset.drawn = key;
  return false;
}

function setText(node, text) {
  if (node.textContent !== text) node.textContent = text;
}

function drawBits(id, bits) {
  const ul = $(id);
  if (same(ul, bits)) return;
  ul.textContent = "";
  for (const b of bits) ul.append(el("li", b.texto + " (bit " + b.bit + ")"));
}

function drawTable(id, rows) {
  const t = $(id);
  const labels = rows.map(r => r[0]);
  if (same(t, labels)) {
    rows.forEach((r, i) => setText(t.rows[i].cells[1], String(r[1])));
    return;
  }
  t.textContent = "";
  for (const [label, value] of rows) {
    const tr = el("tr");
    tr.append(el("td", label), el("td", String(value), "n"));
    t.append(tr);
  }
}

const money = v => Number(v).toFixed(2);

function drawState(s) {
  setText($("#title"), s.nombre + " (" + s.modelo + ") en " + s.direccion);
  setText($("#client"), s.cliente ? "Cliente: " + s.cliente : "Sin cliente");
  setText($("#printer-word"), s.status_impresor);
  setText($("#fiscal-word"), s.status_fiscal);
  drawBits("#printer-bits", s.bits_impresor);
  drawBits("#fiscal-bits", s.bits_fiscal);
  const d = s.documento;
  const e = s.en_curso;
  drawTable("#document", d ? [["Documento", d.titulo], ["Ítems", e ? e.items : d.items.length],
                              ["Total", money(e ? e.total : d.total)], ["Pagado", money(e ? e.pagado : d.pagado)]]
                           : [["Ninguno", ""]]);
  const l = s.linea, p = s.pendientes;
  drawTable("#line", [["Ejecutados", l.ejecutados], ["Repetidos (reintentos)", l.repetidos],
    ["Reenviados", l.reenviados], ["NAK", l.nak], ["Dañados", l.danados], ["Perdidos", l.perdidos],
    ["DC2/DC4 enviados", l.keepalives]]);
  drawTable("#pending", [["Ocupado (ms)", p.ocupado_ms], ["Check erróneo", p.corromper],
    ["Respuestas perdidas", p.perder], ["Desconexión", p.desconectado ? "ya" : p.desconectar_tras === null ? "no" : "tras " + p.desconectar_tras],
    ["Al azar (% dañadas / perdidas)", p.corromper_pct + " / " + p.perder_pct],
    ["Cada respuesta demora (ms)", p.ocupado_siempre_ms]]);
  const c = s.contadores;
  drawTable("#counters", c ? [["Último B/C", c.ultimo_bc], ["Último A", c.ultimo_a],
    ["Última NC B/C", c.ultima_nc_bc], ["Última NC A", c.ultima_nc_a],
    ["Último remito", c.ultimo_remito], ["Último DNFH", c.ultimo_dnfh], ["Último Z", c.ultimo_z],
    ["Último X", c.ultimo_x], ["Comandos atendidos", s.comandos]]
    : [["Sin memoria fiscal", ""], ["Comandos atendidos", s.comandos]]);
  const t = s.dia;
  drawTable("#day", t ? [["Documentos fiscales", t.emitidos], ["Cancelados", t.cancelados],
    ["No fiscales", t.no_fiscales], ["No fiscales homologados", t.no_fiscales_homologados],
    ["Ventas", money(t.ventas)], ["IVA", money(t.iva)], ["Impuestos internos", money(t.impuestos_internos)],
    ["Percepciones", money(t.percepciones)], ["Notas de crédito", money(t.nc_creditos)]] : []);
  drawFaultButtons(s.botones);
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
    const b = el("button", f.texto);
    b.dataset.fault = f.nombre;
    if (f.sostenida) {
      if (f.activa) b.className = "on";
      b.title = f.activa ? "Quitar la falla" : "Provocar la falla";
      b.onclick = () => post("/faults/" + f.nombre, {activa: !f.activa});
      box.append(b);
    } else if (f.cantidad) {
      const n = el("input");
      n.type = "number"; n.min = "0"; n.value = f.cantidad === "ms" ? "2000" : "1";
      b.onclick = () => post("/faults/" + f.nombre, {[f.cantidad]: Number(n.value)});
      const span = el("span");
      span.append(b, n);
      box.append(span);
    } else {
      b.onclick = () => post("/faults/" + f.nombre, {});
      box.append(b);
    }
  }
}

// The roll: each document is drawn once it is finished, and redrawn while
// it is being printed; documents the printer no longer keeps go.
let shown = new Map();    // id -> <pre>
let finished = 0;         // every document up to this one is drawn for good
let seenRevision = -1;

function resetRoll() {
  shown = new Map();
  finished = 0;
  seenRevision = -1;
  $("#roll").textContent = "";
  $("#roll").append(el("div", "Sin documentos impresos", "empty"));
}

async function drawRoll(s) {
  if (s.revision === seenRevision) return;
  for (const [id, pre] of shown)
    if (s.mas_antiguo === 0 || id < s.mas_antiguo) { pre.remove(); shown.delete(id); }
  if (finished > s.impresos) finished = 0;
  if (s.mas_antiguo > finished + 1) finished = s.mas_antiguo - 1;
  const docs = s.impresos > finished ? await api("/api/printers/" + cur + "/documents?since=" + finished) : [];
  const box = $("#rollbox");
  const atBottom = box.scrollTop + box.clientHeight >= box.scrollHeight - 4;
  const roll = $("#roll");
  if (shown.size === 0) roll.textContent = "";
  for (const d of docs) {
    let pre = shown.get(d.id);
    if (!pre) {
      pre = el("pre");
      pre.id = "doc-" + d.id;
      shown.set(d.id, pre);
      roll.append(pre);
    }
    pre.textContent = d.rollo;
    pre.className = d.estado === "abierto" ? "open" : d.estado === "anulado" ? "cancelled" : "";
    if (d.estado !== "abierto" && d.id === finished + 1) finished = d.id;
  }
  if (shown.size === 0) roll.append(el("div", "Sin documentos impresos", "empty"));
  if (atBottom) box.scrollTop = box.scrollHeight;
  seenRevision = s.revision;
}

// The conversation: the exchanges newer than the last one drawn, newest
// on top, as many as the printer keeps.
let lastExchange = 0;
const verdicts = {ejecutado: "ejecutado", repetido: "repetido (reintento)", rechazado: "rechazado",
                  nak: "NAK (trama dañada)", reenviado: "reenviado (NAK del host)",
                  "otra-variante": "otra variante"};

function resetExchanges() {
  lastExchange = 0;
  $("#exchanges tbody").textContent = "";
}

async function drawExchanges(s) {
  if (s.ultimo_intercambio < lastExchange) resetExchanges();
  if (s.ultimo_intercambio === lastExchange) return;
  const list = await api("/api/printers/" + cur + "/exchanges?since=" + lastExchange);
  const body = $("#exchanges tbody");
  for (const x of list) {
    const tr = el("tr", undefined, x.veredicto);
    tr.dataset.id = x.id;
    const t = new Date(x.ms);
    const hora = t.toLocaleTimeString("es-AR", {hour12: false}) + "." + String(t.getMilliseconds()).padStart(3, "0");
    const seq = x.secuencia === null ? "" : "0x" + x.secuencia.toString(16).toUpperCase();
    tr.append(el("td", hora), el("td", seq), el("td", x.comando + (x.opcode ? " [" + x.opcode + "]" : "")),
              el("td", verdicts[x.veredicto] || x.veredicto), el("td", x.status_impresor + " " + x.status_fiscal),
              el("td", x.fallas.join(", "), "f"));
    body.prepend(tr);
    lastExchange = x.id;
  }
  while (body.rows.length > 200) body.deleteRow(body.rows.length - 1);
}

$("#reset-day").onclick = () => post("/reset", {tipo: "dia"});
$("#reset-memory").onclick = () => post("/reset", {tipo: "memoria"});

let timer = null;
let ticks = 0;
async function tick(now) {
  if (timer) clearTimeout(timer);
  timer = null;
  try {
    // The list changes seldom (a client comes or goes): every other second.
    if (ticks++ % 4 === 0 || now) {
      const list = await api("/api/printers");
      if (cur >= list.impresores.length) cur = 0;
      drawPrinters(list.impresores);
    }
    const s = await api("/api/printers/" + cur + "/state");
    drawState(s);
    await drawRoll(s);
    await drawExchanges(s);
    setText($("#conn"), "");
  } catch (e) {
    setText($("#conn"), "Sin respuesta de korva-sim: " + e.message);
  }
  if (!timer) timer = setTimeout(tick, 500);
}
tick();
</script>
</body>
</html>
)PAGE";

}  // namespace korvaweb
