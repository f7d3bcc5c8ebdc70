// The page itself: the canvas letterboxed and sharp at any window size and
// pixel density, and the back key from Escape and from the browser's back
// button (at the home screen the back key quits, which the page shows
// without leaving).
"use strict";
const lib = require("./lib");

async function letterboxAndDensity(ctx) {
  const context = await ctx.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const sizes = [
      { width: 576, height: 1024, dpr: 1 },
      { width: 1280, height: 720, dpr: 1 },   // a landscape desktop window: bars left and right
      { width: 390, height: 844, dpr: 3 },    // a phone
      { width: 844, height: 390, dpr: 3 },    // the phone turned
    ];
    await page.setViewport({ width: sizes[0].width, height: sizes[0].height, deviceScaleFactor: sizes[0].dpr });
    await page.goto(ctx.url, { waitUntil: "load" });
    await lib.waitForMark(page, "first-frame");
    const seen = [];
    for (const s of sizes) {
      await page.setViewport({ width: s.width, height: s.height, deviceScaleFactor: s.dpr });
      await new Promise((r) => setTimeout(r, 400));
      const c = await page.evaluate(() => {
        const box = document.getElementById("canvas").getBoundingClientRect();
        const el = document.getElementById("canvas");
        return { left: box.left, top: box.top, w: box.width, h: box.height, bufferW: el.width, bufferH: el.height };
      });
      const scale = Math.min(s.width / 576, s.height / 1024);
      const want = { w: Math.floor(576 * scale), h: Math.floor(1024 * scale) };
      if (Math.abs(c.w - want.w) > 1 || Math.abs(c.h - want.h) > 1)
        throw new Error(`${s.width}x${s.height}: the canvas is ${c.w}x${c.h}, not ${want.w}x${want.h}`);
      if (Math.abs(c.left - (s.width - c.w) / 2) > 1 || Math.abs(c.top - (s.height - c.h) / 2) > 1)
        throw new Error(`${s.width}x${s.height}: the canvas is not centred (${c.left}, ${c.top})`);
      if (Math.abs(c.bufferW - c.w * s.dpr) > 2 || Math.abs(c.bufferH - c.h * s.dpr) > 2)
        throw new Error(`${s.width}x${s.height} at ${s.dpr}x: the drawing buffer is ${c.bufferW}x${c.bufferH}, not the density's ${c.w * s.dpr}x${c.h * s.dpr}`);
      seen.push(`${s.width}x${s.height}@${s.dpr}: ${c.bufferW}x${c.bufferH}`);
    }
    return seen.join(", ");
  } finally {
    await context.close();
  }
}

async function backKey(ctx) {
  const cases = [
    { what: "Escape", press: (page) => page.keyboard.press("Escape") },
    { what: "the browser's back button", press: async (page) => { await page.mouse.click(5, 5); await page.evaluate(() => history.back()); } },
  ];
  const told = [];
  for (const c of cases) {
    const context = await ctx.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport({ width: 576, height: 1024 });
      await page.goto(ctx.url, { waitUntil: "load" });
      await lib.waitForMark(page, "scene:HomeScene");
      await new Promise((r) => setTimeout(r, 1500));
      const address = page.url();
      await c.press(page);
      await lib.waitForMark(page, "quit", 10000);
      if (page.url() !== address) throw new Error(`${c.what}: the page left for ${page.url()}`);
      const shown = await page.evaluate(() => !document.getElementById("problem").hidden && document.querySelector("#problem .message").textContent);
      if (!shown) throw new Error(`${c.what}: the game quit without the page saying so`);
      told.push(`${c.what}: "${shown}"`);
    } finally {
      await context.close();
    }
  }
  return told.join(", ");
}

module.exports = { letterboxAndDensity, backKey };
