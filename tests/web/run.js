// The browser test suite: the built page (build/web) served on 127.0.0.1
// and played in Debian's headless Chromium. Run by scripts/test when the web
// build is present and by .ci/run always (see tests/web/README.md).
//
//   node tests/web/run.js [--only NAME[,NAME]] [--list]
"use strict";
const fs = require("fs");
const path = require("path");
const lib = require("./lib");
const scenarios = require("./scenarios");
const play = require("./play");
const pageTests = require("./page");
const gallery = require("./gallery");

const TESTS = [
  ["scenario_shell_first_run", (ctx) => scenarios.checkScenario(ctx, "shell_first_run")],
  ["scenario_makeup_unlock", (ctx) => scenarios.checkScenario(ctx, "makeup_unlock")],
  ["scenario_makeup_lipstick_paint", (ctx) => scenarios.checkScenario(ctx, "makeup_lipstick_paint")],
  ["scenario_whole_visit", (ctx) => scenarios.checkScenario(ctx, "whole_visit")],
  ["touch_lipstick_on_the_lips", play.touchLipstick],
  ["reload_keeps_name_coins_and_unlock", play.reloadKeepsProgress],
  ["home_screen_matches_native", play.homeMatchesNative],
  ["letterbox_and_pixel_density", pageTests.letterboxAndDensity],
  ["back_key_from_escape_and_history", pageTests.backKey],
  ["bad_environments", play.badEnvironments],
  ["host_interface", play.hostInterface],
  ["gallery_on_browser_storage", gallery.galleryOnBrowserStorage],
];

async function main() {
  const args = process.argv.slice(2);
  if (args.includes("--list")) { TESTS.forEach(([n]) => console.log(n)); return 0; }
  const only = args.includes("--only") ? args[args.indexOf("--only") + 1].split(",") : null;
  if (!fs.existsSync(path.join(lib.WEB, "game.js"))) {
    console.error(`web tests: no web build in ${lib.WEB} (scripts/web build)`);
    return 2;
  }
  const server = await lib.serve();
  const { browser } = await lib.launch();
  const ctx = { browser, url: server.url };
  let failed = 0;
  for (const [name, test] of TESTS) {
    if (only && !only.includes(name)) continue;
    const start = Date.now();
    try {
      const detail = await test(ctx);
      console.log(`PASS ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)${detail ? ": " + detail : ""}`);
    } catch (e) {
      ++failed;
      console.log(`FAIL ${name} (${((Date.now() - start) / 1000).toFixed(1)} s): ${e && e.stack ? e.stack : e}`);
    }
  }
  await browser.close();
  server.close();
  console.log(failed ? `web tests: ${failed} failed` : "web tests: all passed");
  return failed ? 1 : 0;
}

main().then((code) => process.exit(code), (e) => { console.error(e); process.exit(1); });
