// The busiest moments of every scene (bench_scene_frames' moments) played
// in the page's driver (?automation=1&drawFrames=1: headless on the virtual
// clock, every frame drawn, in headless Chromium), each frame timed, beside
// the native bench's figures for the same moments; and the window page's own
// frames (?renderer=software against ?renderer=accelerated) on the home
// screen. Figures, not a test: see docs/performance.md.
//
//   NODE_PATH=build/web-node/node_modules node bench/web/frames.js [--only ID,ID] [--runs N]
//   NODE_PATH=build/web-node/node_modules node bench/web/frames.js --window
//   NODE_PATH=build/web-node/node_modules node bench/web/frames.js --startup
"use strict";
const { execFileSync } = require("child_process");
const path = require("path");
const lib = require("../../tests/web/lib");

const BENCH = path.join(lib.ROOT, "build/release/bench/bench_scene_frames");
const args = process.argv.slice(2);
const only = args.includes("--only") ? args[args.indexOf("--only") + 1].split(",") : null;
const runs = args.includes("--runs") ? Number(args[args.indexOf("--runs") + 1]) : 3;

const median = (v) => { const s = [...v].sort((a, b) => a - b); return s.length ? s[Math.floor((s.length - 1) / 2)] : 0; };
const quantile = (v, q) => { const s = [...v].sort((a, b) => a - b); return s.length ? s[Math.min(s.length - 1, Math.ceil(q * s.length) - 1)] : 0; };

function moments() {
  return execFileSync(BENCH, ["--list"]).toString().split("\n").map((l) => l.split(/\s+/)[0]).filter((id) => id && !id.startsWith("-"));
}

function script(id) {
  const text = execFileSync(BENCH, ["--print", id]).toString();
  const [setup, timed] = text.split("--- timed\n");
  return { setup: setup.split("\n").filter(Boolean), timed: (timed || "").split("\n").filter(Boolean) };
}

// Native: the bench's own per-frame wall times of the moment (loads left out).
function native(id) {
  const out = execFileSync(BENCH, ["--moment", id], { env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" } }).toString();
  return out.split("\n").filter(Boolean).map((l) => l.split(" ").map(Number)).filter((f) => !f[3]).map((f) => f[0]);
}

// The moment in the page: the bench's own commands expanded into driver
// commands; the cost of every frame the timed part steps.
async function inPage(browser, url, id) {
  const { setup, timed } = script(id);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 576, height: 1024 });
  await page.goto(url + "?automation=1&drawFrames=1", { waitUntil: "load" });
  await lib.waitForMark(page, "automation-ready");
  const frames = await page.evaluate(async (setupLines, timedLines) => {
    const run = (l) => JSON.parse(window.chickStyle.automation.runText(l));
    let pointer = { x: 0, y: 0 }, timing = false;
    const costs = [];
    const frame = (line) => {
      const t0 = performance.now();
      const a = run(line);
      const t = performance.now() - t0;
      if (!a.ok) throw new Error(line + ": " + a.error);
      if (timing) costs.push(t);
      return a;
    };
    const pointerAt = (what, p) => { pointer = p; frame(`${what} ${p.x} ${p.y}`); };
    const step = (line) => {
      const w = line.split(/\s+/);
      if (w[0] === "!until") {
        for (let i = 0; i < 1200 && run("scene").scene !== w[1]; ++i) frame("frames 1");
      } else if (w[0] === "!press") {
        const g = run("get " + w[1]);
        const p = g.rect ? { x: g.rect.x + g.rect.width / 2, y: g.rect.y + g.rect.height / 2 } : { x: g.screen[0], y: g.screen[1] };
        if (w.length >= 4) { p.x += Number(w[2]); p.y += Number(w[3]); }
        pointerAt("press", p);
      } else if (w[0] === "!glide") {
        const from = pointer, to = { x: Number(w[1]), y: Number(w[2]) }, n = Number(w[3]);
        for (let i = 1; i <= n; ++i) pointerAt("move", { x: from.x + (to.x - from.x) * i / n, y: from.y + (to.y - from.y) * i / n });
      } else if (w[0] === "!rub") {
        const a = { x: Number(w[1]), y: Number(w[2]) }, b = { x: Number(w[3]), y: Number(w[4]) }, n = Number(w[5]);
        for (let i = 1; i <= n; ++i) {
          const k = i % 20, t = (k <= 10 ? k : 20 - k) / 10;
          pointerAt("move", { x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t });
        }
      } else if (w[0] === "!shot") {
      } else if (w[0] === "wait") {
        // One frame at a time, so that every frame has its own figure.
        const n = Math.round(Number(w[1]) * 60);
        for (let i = 0; i < n; ++i) frame("frames 1");
      } else if (/^(press|move|release)$/.test(w[0])) {
        pointerAt(w[0], { x: Number(w[1]), y: Number(w[2]) });
      } else {
        const before = run("scene");
        const t0 = performance.now();
        const a = run(line);
        const t = performance.now() - t0;
        if (!a.ok) throw new Error(line + ": " + a.error);
        const stepped = a.frame !== undefined ? Math.max(1, a.frame - (before.frame || a.frame - 1)) : 0;
        if (timing && stepped) for (let i = 0; i < stepped; ++i) costs.push(t / stepped);
      }
    };
    setupLines.forEach(step);
    timing = true;
    timedLines.forEach(step);
    return costs;
  }, setup, timed);
  const memory = await page.evaluate(() => (window.Module && Module.HEAP8 ? Module.HEAP8.length : 0));
  const tab = rendererMegabytes(browser.process().pid);
  await context.close();
  return { frames, memory, tab };
}

// The tab's memory: the resident size of the biggest renderer process of the
// browser (the page's; the others are spares), in MB.
function rendererMegabytes(browserPid) {
  const fs = require("fs");
  const children = (pid) => fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d)).filter((d) => {
    try { return fs.readFileSync(`/proc/${d}/stat`, "utf8").split(") ")[1].split(" ")[1] === String(pid); } catch (e) { return false; }
  });
  const all = [], queue = [browserPid];
  while (queue.length) { const p = queue.shift(); for (const c of children(p)) { all.push(c); queue.push(c); } }
  let kb = 0, anonKb = 0;
  for (const p of all) {
    try {
      if (!fs.readFileSync(`/proc/${p}/cmdline`, "utf8").includes("--type=renderer")) continue;
      const status = fs.readFileSync(`/proc/${p}/status`, "utf8");
      kb = Math.max(kb, Number(/VmRSS:\s+(\d+)/.exec(status)[1]));
      anonKb = Math.max(anonKb, Number(/RssAnon:\s+(\d+)/.exec(status)[1]));
    } catch (e) {}
  }
  return { rss: kb / 1024, anon: anonKb / 1024 };
}

// The window page's own frames (what the player's browser does: draw and
// show), home screen and make-up salon, with each renderer.
async function windowFrames(browser, url) {
  const play = require("../../tests/web/play");
  const out = {};
  for (const renderer of ["software", "accelerated"]) {
    const { context, page, finger } = await play.touchPage({ browser, url }, `?renderer=${renderer}`);
    const { nativeAnswers } = require("../../tests/web/native");
    await lib.waitForMark(page, "scene:HomeScene");
    await new Promise((r) => setTimeout(r, 4000));
    const home = await page.evaluate(() => window.chickStyle.frameCosts.slice(-120));
    await play.firstStartToSalon(page, finger, nativeAnswers.salonPoints(), "Ann");
    await page.evaluate(() => { window.chickStyle.frameCosts.length = 0; });
    const t0 = Date.now();
    const points = nativeAnswers.salonPoints();
    await play.tapsInTurn(finger, [[points.lipstickCategory, 800], [points.lipstick, 800]]);
    await finger.stroke(points.rub);
    const salon = await page.evaluate(() => window.chickStyle.frameCosts.slice());
    // The frames shown per second: WebGL's drawing happens in the GPU
    // process after the frame's own time, so the rate says who keeps up.
    const fps = salon.length / ((Date.now() - t0) / 1000);
    out[renderer] = { home: median(home), salon: median(salon), salonP99: quantile(salon, 0.99), frames: salon.length, fps,
                      tabMB: rendererMegabytes(browser.process().pid) };
    await context.close();
  }
  return out;
}

// Fresh loads (empty cache and storage): when the first frame showed and
// when the home scene started, from the start of the navigation.
async function startup(browser, url, loads) {
  const rows = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 576, height: 1024 });
    await page.goto(url, { waitUntil: "load" });
    const home = await lib.waitForMark(page, "scene:HomeScene");
    const first = await page.evaluate(() => window.chickStyle.marks["first-frame"]);
    const bytes = await page.evaluate(() => performance.getEntriesByType("resource").concat(performance.getEntriesByType("navigation"))
      .reduce((n, e) => n + (e.decodedBodySize || 0), 0));
    rows.push({ first, home, bytes });
    await context.close();
  }
  return rows;
}

async function main() {
  const server = await lib.serve();
  const { browser } = await lib.launch();
  if (args.includes("--startup")) {
    const rows = await startup(browser, server.url, 5);
    for (const r of rows) console.log(`first frame ${r.first.toFixed(0)} ms, home scene ${r.home.toFixed(0)} ms, downloaded ${(r.bytes / 1e6).toFixed(2)} MB`);
    console.log(`median: first frame ${median(rows.map((r) => r.first)).toFixed(0)} ms, home scene ${median(rows.map((r) => r.home)).toFixed(0)} ms`);
    await browser.close();
    server.close();
    return;
  }
  if (args.includes("--window")) {
    const w = await windowFrames(browser, server.url);
    console.log("| Renderer | Home median | Salon (rubbing) median | Salon p99 | Frames | Frames a second | Tab memory |");
    console.log("|---|---|---|---|---|---|---|");
    for (const [r, f] of Object.entries(w))
      console.log(`| ${r} | ${f.home.toFixed(2)} ms | ${f.salon.toFixed(2)} ms | ${f.salonP99.toFixed(2)} ms | ${f.frames} | ${f.fps.toFixed(1)} | ${f.tabMB.rss.toFixed(0)} MB (private ${f.tabMB.anon.toFixed(0)} MB) |`);
    await browser.close();
    server.close();
    return;
  }
  const ids = moments().filter((id) => !only || only.includes(id));
  console.log("| Moment | Frames | Page median | Page p99 | Native median | Page / native | wasm heap | tab memory |");
  console.log("|---|---|---|---|---|---|---|---|");
  for (const id of ids) {
    let best = null, bestNative = null;
    for (let r = 0; r < runs; ++r) {
      const web = await inPage(browser, server.url, id);
      if (!best || median(web.frames) < median(best.frames)) best = web;
      const n = native(id);
      if (!bestNative || median(n) < median(bestNative)) bestNative = n;
    }
    const pm = median(best.frames), nm = median(bestNative);
    console.log(`| \`${id}\` | ${best.frames.length} | ${pm.toFixed(2)} ms | ${quantile(best.frames, 0.99).toFixed(2)} ms | ` +
                `${nm.toFixed(2)} ms | ${(pm / nm).toFixed(2)} | ${(best.memory / 1048576).toFixed(0)} MB | ${best.tab.rss.toFixed(0)} MB (private ${best.tab.anon.toFixed(0)} MB) |`);
  }
  await browser.close();
  server.close();
}

main().catch((e) => { console.error(e); process.exit(1); });
