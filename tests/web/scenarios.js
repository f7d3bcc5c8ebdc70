// Scenario scripts (tests/scenarios/*.txt) run twice: by the native headless
// driver and by the driver inside the page (?automation=1), each part on a
// fresh store that the parts of one script share ("#! restart" closes the
// game and opens it again: a new process natively, a reload in the page).
// The answers must agree, command by command.
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const lib = require("./lib");

const NATIVE = process.env.CHICKSTYLE_NATIVE || path.join(lib.ROOT, "build/release/chickstyle");

// The script's parts (lists of command lines) and its seed.
function parse(file) {
  const parts = [[]];
  let seed = "1";
  for (const raw of fs.readFileSync(file, "utf8").split("\n")) {
    const line = raw.trim();
    if (line.startsWith("#! seed ")) seed = line.slice(8).trim();
    else if (line === "#! restart") parts.push([]);
    else if (line.startsWith("#! assets")) throw new Error(`${file}: scripts on fixture assets run natively only`);
    else if (line.startsWith("> ")) parts[parts.length - 1].push(line.slice(2));
  }
  return { parts, seed };
}

function runNative(parts, seed) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "chickstyle-native-"));
  const answers = [];
  parts.forEach((commands, k) => {
    const script = path.join(dir, `commands_${k + 1}.txt`);
    fs.writeFileSync(script, commands.join("\n") + "\n");
    const out = execFileSync(NATIVE, ["--headless", "--seed", seed, "--data-dir", path.join(dir, "data"),
                                      "--script", script], { cwd: dir, maxBuffer: 1 << 28, stdio: ["ignore", "pipe", "ignore"],
                                                             env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" } });
    answers.push(out.toString().split("\n").filter((l) => l.trim()).map((l) => JSON.parse(l)));
  });
  fs.rmSync(dir, { recursive: true, force: true });
  return answers;
}

async function runInPage(browser, url, parts, seed) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 576, height: 1024 });
  const address = `${url}?automation=1&storage=browser&seed=${encodeURIComponent(seed)}`;
  const answers = [];
  try {
    for (let k = 0; k < parts.length; ++k) {
      await page.goto(address, { waitUntil: "load" });
      await lib.waitForMark(page, "automation-ready");
      const got = [];
      for (const line of parts[k]) got.push(await lib.command(page, line));
      answers.push(got);
      // The end of a part: what the game has not saved yet is saved and written out.
      await page.evaluate(() => window.chickStyle.save());
      await page.waitForFunction(() => window.chickStyle.storageIdle(), { polling: 20, timeout: 30000 });
    }
  } finally {
    await context.close();
  }
  return answers;
}

// Answers that describe the process rather than the game.
const PROCESS_ONLY = new Set(["memory", "log"]);

// Pictures' content hashes (`get`'s "pictures"): SVG art is rasterised with
// the C library's maths (sin, cos, atan2), whose last bits differ between
// the desktop's glibc and the browser's musl, so a picture may differ in a
// few edge pixels. Instead of equal hashes the runs must agree on which
// pictures are the same: one page hash for each native hash, and back.
class HashPairs {
  constructor() { this.toPage = new Map(); this.toNative = new Map(); }
  agree(n, w) {
    if (!this.toPage.has(n) && !this.toNative.has(w)) { this.toPage.set(n, w); this.toNative.set(w, n); }
    return this.toPage.get(n) === w && this.toNative.get(w) === n;
  }
}

function same(a, b, pairs, key = "") {
  if (key === "hash" && pairs && typeof a === "string" && typeof b === "string") return pairs.agree(a, b);
  if (typeof a === "number" && typeof b === "number") return Math.abs(a - b) <= 1e-4 * Math.max(1, Math.abs(a));
  if (Array.isArray(a) && Array.isArray(b)) return a.length === b.length && a.every((x, i) => same(x, b[i], pairs, key));
  if (a && b && typeof a === "object" && typeof b === "object") {
    const ka = Object.keys(a).sort(), kb = Object.keys(b).sort();
    return same(ka, kb) && ka.every((k) => same(a[k], b[k], pairs, k));
  }
  return a === b;
}

// Where two answers part: a dotted path and the two values there.
function whereTheyDiffer(a, b, pairs, at = "", key = "") {
  if (same(a, b, pairs, key)) return null;
  if (a && b && typeof a === "object" && typeof b === "object") {
    for (const k of new Set([...Object.keys(a), ...Object.keys(b)])) {
      const d = whereTheyDiffer(a[k], b[k], pairs, at ? `${at}.${k}` : k, Array.isArray(a) ? key : k);
      if (d) return d;
    }
  }
  const why = key === "hash" ? " (another picture's hash on the other side)" : "";
  return `${at || "(the answer)"}: native ${JSON.stringify(a)}, page ${JSON.stringify(b)}${why}`.slice(0, 800);
}

// The first difference, described; null when the runs agree.
function compare(parts, native, web) {
  const pairs = new HashPairs();
  for (let k = 0; k < parts.length; ++k) {
    for (let i = 0; i < parts[k].length; ++i) {
      const line = parts[k][i], n = native[k][i], w = web[k][i];
      if (!n || !w) return `part ${k + 1}, command ${i + 1} "${line}": ${!n ? "no native answer" : "no page answer"}`;
      const name = line.split(/\s+/)[0];
      // A copy of the pairs: whereTheyDiffer must judge from the same state.
      const before = { toPage: new Map(pairs.toPage), toNative: new Map(pairs.toNative) };
      const ok = PROCESS_ONLY.has(name) ? n.ok === w.ok : same(n, w, pairs);
      if (!ok) {
        Object.assign(pairs, before);
        return `part ${k + 1}, command ${i + 1} "${line}": ${whereTheyDiffer(n, w, pairs)}`;
      }
    }
  }
  return null;
}

// Both runs start each part on the same clock reading (the store keeps
// wall-clock times), set by a command of the harness before the script's
// own; its answer is not compared.
function onOneClock(parts) {
  const d = new Date(), pad = (n) => String(n).padStart(2, "0");
  const now = `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}T${pad(d.getHours())}:${pad(d.getMinutes())}:${pad(d.getSeconds())}`;
  return parts.map((p) => [`clock set ${now}`, ...p]);
}
const scriptAnswers = (runs) => runs.map((answers) => answers.slice(1));

async function checkScenario(ctx, name) {
  const { parts, seed } = parse(path.join(lib.ROOT, "tests/scenarios", name + ".txt"));
  const clocked = onOneClock(parts);
  const native = scriptAnswers(runNative(clocked, seed));
  const web = scriptAnswers(await runInPage(ctx.browser, ctx.url, clocked, seed));
  const problem = compare(parts, native, web);
  if (problem) throw new Error(`${name}: the page's answers differ from the native run's at ${problem}`);
  return `${parts.reduce((n, p) => n + p.length, 0)} answers agree`;
}

module.exports = { parse, runNative, runInPage, compare, checkScenario };
