// Playing the real page (not the automation mode) in real time: real touch
// events, the text field, reloads, a screenshot against the native one, the
// page's messages for browsers that cannot run the game, and the host
// interface. Where a test needs a screen point it asks the native driver for
// it (the answer of a `tap` is the point it pressed), so the tests follow the
// layout instead of copying its numbers.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const lib = require("./lib");
const { nativeAnswers } = require("./native");

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const H = 1024;

// A finger on the page: one touch point, screen points (origin bottom left).
// `other` is a second finger resting on the screen (or null).
class Finger {
  constructor(client) { this.client = client; this.other = null; }
  send(type, x, y) {
    const touchPoints = type === "touchEnd" ? [] : [{ x, y: H - y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    if (this.other && type !== "touchEnd") touchPoints.push({ x: this.other.x, y: H - this.other.y, id: 2, radiusX: 4, radiusY: 4, force: 1 });
    return this.client.send("Input.dispatchTouchEvent", { type, touchPoints });
  }
  async tap(p) {
    await this.send("touchStart", p.x, p.y);
    await sleep(60);
    await this.send("touchEnd", p.x, p.y);
  }
  // Down at the first point, through the others a frame apart, up at the
  // last; with `secondFinger`, another finger lands there halfway and stays.
  async stroke(points, secondFinger = null) {
    await this.send("touchStart", points[0].x, points[0].y);
    for (let i = 1; i < points.length; ++i) {
      await sleep(17);
      if (secondFinger && i === Math.floor(points.length / 2)) {
        this.other = secondFinger;
        await this.send("touchStart", points[i - 1].x, points[i - 1].y);
      }
      await this.send("touchMove", points[i].x, points[i].y);
    }
    const last = points[points.length - 1];
    await sleep(17);
    await this.send("touchEnd", last.x, last.y);
    this.other = null;
  }
}

// Taps in turn, each followed by its pause (milliseconds).
async function tapsInTurn(finger, steps) {
  for (const [point, pause] of steps) {
    await finger.tap(point);
    await sleep(pause);
  }
}

async function touchPage(ctx, query = "") {
  const context = await ctx.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 576, height: 1024, deviceScaleFactor: 1, hasTouch: true });
  await page.goto(ctx.url + query, { waitUntil: "load" });
  return { context, page, finger: new Finger(await page.createCDPSession()) };
}

async function canvasShot(page) {
  const el = await page.$("#canvas");
  return lib.decodePng(await el.screenshot({ type: "png" }));
}

// The first start by touch: the name typed through the page's text field
// with an input method (composition, then the chosen characters), the daily
// gift, then the make-up salon. Returns the points it used.
async function firstStartToSalon(page, finger, points, name) {
  await lib.waitForMark(page, "scene:HomeScene");
  await sleep(1500);
  await finger.tap(points.nameField);
  await page.waitForFunction(() => !document.getElementById("text-field").hidden && document.activeElement.id === "text-field",
                             { timeout: 5000, polling: 20 });
  const cdp = finger.client;
  await cdp.send("Input.imeSetComposition", { text: "xiaoying", selectionStart: 8, selectionEnd: 8 });
  await sleep(100);
  await cdp.send("Input.insertText", { text: name });
  await sleep(200);
  await tapsInTurn(finger, [[points.nameOk, 2000], [points.gift, 3000], [points.messageOk, 2000], [points.makeUp, 0]]);
  await lib.waitForMark(page, "scene:MakeUpSalon", 15000);
  await sleep(2000);
}

async function touchLipstick(ctx) {
  const points = nativeAnswers.salonPoints();
  const { context, page, finger } = await touchPage(ctx);
  try {
    await firstStartToSalon(page, finger, points, "小樱");
    await tapsInTurn(finger, [[points.lipstickCategory, 800], [points.lipstick, 800]]);
    const before = await canvasShot(page);
    // A second finger landing on a tool slot halfway must neither end the
    // stroke nor pick up that tool.
    await finger.stroke(points.rub, points.secondFinger);
    await sleep(1200);
    const after = await canvasShot(page);
    const box = points.lipsBox;  // top-left origin, page pixels
    const b = lib.meanColour(before, box.x, box.y, box.w, box.h), a = lib.meanColour(after, box.x, box.y, box.w, box.h);
    const change = Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]);
    const expected = points.lipsAfterNative;
    const toNative = Math.abs(a[0] - expected[0]) + Math.abs(a[1] - expected[1]) + Math.abs(a[2] - expected[2]);
    if (change < 30) throw new Error(`the lips kept their colour: mean ${b.map(Math.round)} -> ${a.map(Math.round)}`);
    if (toNative > 60) throw new Error(`the lips are ${a.map(Math.round)}, the native run painted them ${expected.map(Math.round)}`);
    const kept = await reloadedPrefs(page);
    if (kept.PlayerName !== "小樱") throw new Error(`the name typed is ${JSON.stringify(kept.PlayerName)} after a reload`);
    return `lips ${b.map(Math.round)} -> ${a.map(Math.round)} (native ${expected.map(Math.round)}), name kept`;
  } finally {
    await context.close();
  }
}

// The page opened again (same browser profile) for automation on the
// browser's storage: the store as the reloaded game reads it.
async function reloadedPrefs(page) {
  await page.evaluate(() => window.chickStyle.save());
  await page.waitForFunction(() => window.chickStyle.storageIdle(), { polling: 20, timeout: 30000 });
  await page.goto(page.url().split("?")[0] + "?automation=1&storage=browser", { waitUntil: "load" });
  await lib.waitForMark(page, "automation-ready");
  return lib.prefsValues(await lib.command(page, "prefs"));
}

async function reloadKeepsProgress(ctx) {
  const { context, page, finger } = await touchPage(ctx);
  try {
    const points = nativeAnswers.salonPoints();
    await firstStartToSalon(page, finger, points, "Ann");
    // A coin-locked blush bought (the unlock the native run makes).
    const unlock = nativeAnswers.unlockPoints();
    await tapsInTurn(finger, [[unlock.category, 800], [unlock.item, 1200], [unlock.yes, 1500]]);
    // A reload of the real page, then the store as the game reads it.
    await page.reload({ waitUntil: "load" });
    await lib.waitForMark(page, "scene:HomeScene");
    const prefs = await reloadedPrefs(page);
    const want = unlock.prefsAfter;
    for (const key of ["PlayerName", "CurrentCoins", unlock.key]) {
      if (JSON.stringify(prefs[key]) !== JSON.stringify(want[key]))
        throw new Error(`after reloads ${key} is ${JSON.stringify(prefs[key])}, the native run kept ${JSON.stringify(want[key])}`);
    }
    return `PlayerName ${prefs.PlayerName}, CurrentCoins ${prefs.CurrentCoins}, ${unlock.key} ${prefs[unlock.key]}`;
  } finally {
    await context.close();
  }
}

async function homeMatchesNative(ctx) {
  const native = lib.decodePng(nativeAnswers.homeScreenshot());
  const context = await ctx.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 576, height: 1024, deviceScaleFactor: 1 });
    await page.goto(ctx.url, { waitUntil: "load" });
    await lib.waitForMark(page, "scene:HomeScene");
    await sleep(4000);
    const web = await canvasShot(page);
    fs.writeFileSync(path.join(os.tmpdir(), "chickstyle-web-home.png"), require("pngjs").PNG.sync.write(web));
    const off = lib.differingFraction(native, web, 24);
    if (off > 0.02) throw new Error(`${(off * 100).toFixed(2)} % of the pixels differ by more than 24 (picture in ${os.tmpdir()}/chickstyle-web-home.png)`);
    return `${(off * 100).toFixed(3)} % of the pixels differ by more than 24 of 255`;
  } finally {
    await context.close();
  }
}

async function badEnvironments(ctx) {
  const results = [];
  const cases = [
    { what: "no WebAssembly", before: () => { delete window.WebAssembly; }, expect: "problem", text: "WebAssembly" },
    { what: "game.data not found", fail: (p) => (p === "/game.data" ? 404 : 0), expect: "problem", text: "game.data", retry: true },
    { what: "game.js not found", fail: (p) => (p === "/game.js" ? 404 : 0), expect: "problem", text: "game.js", retry: true },
    { what: "storage refused",
      before: () => { Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("denied", "SecurityError"); } }); },
      expect: "notice", text: "不会保留" },
  ];
  for (const c of cases) {
    const server = c.fail ? await lib.serve(lib.WEB, c.fail) : null;
    const context = await ctx.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      if (c.before) await page.evaluateOnNewDocument(c.before);
      await page.goto(server ? server.url : ctx.url, { waitUntil: "load" });
      const selector = c.expect === "problem" ? "#problem" : "#notice";
      await page.waitForFunction((s) => !document.querySelector(s).hidden, { timeout: 30000, polling: 50 }, selector);
      const shown = await page.evaluate((s) => document.querySelector(s).textContent, selector);
      if (!shown.includes(c.text)) throw new Error(`${c.what}: the page says "${shown.trim()}"`);
      if (c.retry && (await page.evaluate(() => document.querySelector("#problem .retry").hidden)))
        throw new Error(`${c.what}: no retry button`);
      if (c.expect === "notice") {
        await lib.waitForMark(page, "scene:HomeScene");  // the game runs on
      }
      results.push(c.what);
    } finally {
      await context.close();
      if (server) server.close();
    }
  }
  return results.join(", ") + ": each told";
}

async function hostInterface(ctx) {
  const context = await ctx.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 576, height: 1024 });
    // A portal that answers the channel request itself and watches the rest.
    await page.evaluateOnNewDocument(() => {
      window.seen = [];
      window.addEventListener("chickstylehostcommand", (e) => {
        window.seen.push(e.detail.method);
        if (e.detail.method === "onChannelInfo") {
          e.preventDefault();
          setTimeout(() => window.chickStyle.sendHostMessage("ClientIdeMessage", "callChannel", ""), 0);
        }
      });
    });
    await page.goto(ctx.url, { waitUntil: "load" });
    await lib.waitForMark(page, "scene:HomeScene");
    await sleep(1500);
    const seen = await page.evaluate(() => window.seen);
    if (!seen.includes("onChannelInfo")) throw new Error(`the page saw ${JSON.stringify(seen)}`);
    const log = await page.evaluate(() => window.chickStyle.log.join("\n"));
    if (!log.includes("the page took onChannelInfo")) throw new Error("the game did not leave the channel request to the page");
    return `commands seen by the page: ${[...new Set(seen)].join(", ")}`;
  } finally {
    await context.close();
  }
}

module.exports = { touchLipstick, reloadKeepsProgress, homeMatchesNative, badEnvironments, hostInterface,
                   touchPage, firstStartToSalon, tapsInTurn };
