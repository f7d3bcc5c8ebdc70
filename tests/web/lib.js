// What the browser tests share: a static server for build/web on
// 127.0.0.1, Debian's Chromium started headless through puppeteer-core, the
// page opened at the game's portrait size, and small helpers (marks,
// automation, screenshots as pixels).
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { PNG } = require("pngjs");

const ROOT = path.resolve(__dirname, "../..");
const WEB = process.env.CHICKSTYLE_WEB_DIR || path.join(ROOT, "build/web");
const CHROMIUM = process.env.CHICKSTYLE_CHROMIUM || "/usr/bin/chromium";
const TYPES = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm", ".data": "application/octet-stream", ".png": "image/png" };

// Serves `dir`; `fail(urlPath)` may answer a request with an error status instead.
function serve(dir = WEB, fail = null) {
  const server = http.createServer((req, res) => {
    const urlPath = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const status = fail && fail(urlPath);
    if (status) { res.writeHead(status); res.end(); return; }
    const file = path.join(dir, urlPath === "/" ? "index.html" : urlPath);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404); res.end(); return;
    }
    // Cross-origin isolated, so that performance.now() has its fine resolution for the benchmarks.
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
                         "Cache-Control": "no-store", "Cross-Origin-Opener-Policy": "same-origin",
                         "Cross-Origin-Embedder-Policy": "require-corp" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => {
    resolve({ server, url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
  }));
}

// A fresh profile each time, unless `profile` names one to reuse (a reload
// or restart test keeps its storage there).
async function launch({ profile = null, extraArgs = [] } = {}) {
  const dataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), "chickstyle-chromium-"));
  const args = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--autoplay-policy=no-user-gesture-required", `--user-data-dir=${dataDir}`, ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, protocolTimeout: 600000 });
  return { browser, dataDir };
}

async function openPage(browser, url, { width = 576, height = 1024, touch = false, dpr = 1 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: dpr, hasTouch: touch, isMobile: touch });
  page.on("pageerror", (e) => console.log("page error: " + e.message));
  await page.goto(url, { waitUntil: "load" });
  return page;
}

async function waitForMark(page, name, timeout = 60000) {
  await page.waitForFunction((n) => window.chickStyle && window.chickStyle.marks[n] !== undefined,
                             { timeout, polling: 50 }, name);
  return page.evaluate((n) => window.chickStyle.marks[n], name);
}

// One driver command in the page; its parsed answer.
function command(page, line) {
  return page.evaluate((l) => window.chickStyle.automation.runText(l), line).then((t) => (t ? JSON.parse(t) : null));
}

// A PNG (bytes) as {width, height, data (RGBA)}.
function decodePng(bytes) { return PNG.sync.read(Buffer.from(bytes)); }

// The fraction of pixels whose channels differ by more than `tolerance`.
function differingFraction(a, b, tolerance) {
  if (a.width !== b.width || a.height !== b.height) return 1;
  let differ = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    for (let c = 0; c < 3; ++c) {
      if (Math.abs(a.data[i + c] - b.data[i + c]) > tolerance) { ++differ; break; }
    }
  }
  return differ / (a.width * a.height);
}

// Mean colour of a rectangle (top-left origin) of a decoded picture.
function meanColour(img, x0, y0, w, h) {
  const sum = [0, 0, 0];
  for (let y = y0; y < y0 + h; ++y)
    for (let x = x0; x < x0 + w; ++x) {
      const i = (y * img.width + x) * 4;
      for (let c = 0; c < 3; ++c) sum[c] += img.data[i + c];
    }
  return sum.map((s) => s / (w * h));
}

// A `prefs` answer as key -> value.
function prefsValues(answer) {
  const out = {};
  for (const [k, v] of Object.entries(answer.prefs || {})) out[k] = v && typeof v === "object" && "value" in v ? v.value : v;
  return out;
}

module.exports = { prefsValues, ROOT, WEB, serve, launch, openPage, waitForMark, command, decodePng, differingFraction, meanColour };
