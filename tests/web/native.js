// What the browser tests learn from the native headless driver: the screen
// points of the first start's taps (a `tap` answers the point it pressed),
// the lips' place and painted colour, the store after an unlock, and the
// settled home screen's picture.
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const lib = require("./lib");

const NATIVE = process.env.CHICKSTYLE_NATIVE || path.join(lib.ROOT, "build/release/chickstyle");
const NAME = "Canvas/PopUps/PopUpEnterYourName/AnimationHolder/Body/";
const SALON = "Canvas/MakeUpSalon/ScrollHolder/";
const LIST = SALON + "SelectionScrollView/Viewport/Content/";

// The first start as the page's tests play it, to the make-up salon.
const FIRST_START = [
  "wait 3", `tap ${NAME}InputField`, "type Ann", `tap ${NAME}ButtonOk`, "wait 2",
  "tap Canvas/PopUps/PopUpGift/AnimationHolder/Body/GiftsHolder/GiftPink", "wait 3",
  "tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonOk", "wait 2",
  "tap Canvas/HomeScene/MakeUpButton", "wait 4",
];

// Runs the commands on a fresh store; the answers, and the run's folder.
function run(commands) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "chickstyle-native-"));
  const script = path.join(dir, "commands.txt");
  fs.writeFileSync(script, commands.join("\n") + "\n");
  const out = execFileSync(NATIVE, ["--headless", "--seed", "1", "--data-dir", path.join(dir, "data"), "--script", script],
                           { cwd: dir, maxBuffer: 1 << 28, stdio: ["ignore", "pipe", "ignore"],
                             env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" } });
  const answers = out.toString().split("\n").filter((l) => l.trim()).map((l) => JSON.parse(l));
  answers.forEach((a, i) => { if (!a.ok) throw new Error(`native "${commands[i]}": ${a.error}`); });
  return { answers, dir };
}

const point = (a) => ({ x: a.x, y: a.y });

// The rub of the lipstick scenario: the tool from its slot over the beak.
function rubPath() {
  const lines = fs.readFileSync(path.join(lib.ROOT, "tests/scenarios/makeup_lipstick_paint.txt"), "utf8").split("\n");
  const out = [];
  for (const l of lines) {
    const m = /^> (press|move|release) (\S+) (\S+)/.exec(l.trim());
    if (!m) continue;
    out.push({ x: Number(m[2]), y: Number(m[3]) });
    if (m[1] === "release") break;
  }
  return out;
}

let salon = null;
function salonPoints() {
  if (salon) return salon;
  const rub = rubPath();
  const moves = rub.map((p, i) => `${i === 0 ? "press" : i === rub.length - 1 ? "release" : "move"} ${p.x} ${p.y}`);
  const commands = [...FIRST_START, `tap ${SALON}CategoryScrollView/Viewport/Content/LipstickCategory`, "wait 0.8",
                    `tap ${LIST}[1]`, "wait 0.8", "screenshot before.png", ...moves, "wait 1.2", "screenshot after.png"];
  const { answers, dir } = run(commands);
  const at = (c) => answers[commands.indexOf(c)];
  const before = lib.decodePng(fs.readFileSync(path.join(dir, "before.png")));
  const after = lib.decodePng(fs.readFileSync(path.join(dir, "after.png")));
  // The lips: the box of the pixels the native rub turned lipstick red
  // (the tutorial's bubble and the tool change elsewhere).
  let x0 = 1e9, y0 = 1e9, x1 = -1, y1 = -1;
  for (let y = 0; y < before.height; ++y)
    for (let x = 0; x < before.width; ++x) {
      const i = (y * before.width + x) * 4;
      const r = after.data[i], g = after.data[i + 1], b = after.data[i + 2];
      const greenDrop = before.data[i + 1] - g;
      if (r > 150 && g < 90 && b < 120 && greenDrop > 60) {
        x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y);
      }
    }
  if (x1 < 0) throw new Error("the native rub painted no lips");
  // The middle half of that box: lips, not their outline.
  const w = x1 - x0 + 1, h = y1 - y0 + 1;
  const lipsBox = { x: x0 + Math.floor(w / 4), y: y0 + Math.floor(h / 4), w: Math.max(1, Math.floor(w / 2)), h: Math.max(1, Math.floor(h / 2)) };
  salon = {
    nameField: point(at(`tap ${NAME}InputField`)),
    nameOk: point(at(`tap ${NAME}ButtonOk`)),
    gift: point(at("tap Canvas/PopUps/PopUpGift/AnimationHolder/Body/GiftsHolder/GiftPink")),
    messageOk: point(at("tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonOk")),
    makeUp: point(at("tap Canvas/HomeScene/MakeUpButton")),
    lipstickCategory: point(at(`tap ${SALON}CategoryScrollView/Viewport/Content/LipstickCategory`)),
    lipstick: point(at(`tap ${LIST}[1]`)),
    rub,
    // Another lipstick's slot.
    secondFinger: { x: point(at(`tap ${LIST}[1]`)).x + 280, y: point(at(`tap ${LIST}[1]`)).y },
    lipsBox,
    lipsAfterNative: lib.meanColour(after, lipsBox.x, lipsBox.y, lipsBox.w, lipsBox.h),
  };
  fs.rmSync(dir, { recursive: true, force: true });
  return salon;
}

// A coin-locked blush bought, and the store afterwards.
function unlockPoints() {
  const category = `tap ${SALON}CategoryScrollView/Viewport/Content/BlushesCategory`;
  const item = `tap ${LIST}[3]`;
  const yes = "tap Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonYes";
  const commands = [...FIRST_START, "prefs", category, "wait 0.8", item, "wait 1.2", yes, "wait 1.5", "prefs"];
  const { answers, dir } = run(commands);
  fs.rmSync(dir, { recursive: true, force: true });
  const beforeBuy = lib.prefsValues(answers[commands.indexOf("prefs")]), prefsAfter = lib.prefsValues(answers[answers.length - 1]);
  const key = Object.keys(prefsAfter).find((k) => /Unlocked/.test(k) && prefsAfter[k] !== beforeBuy[k]);
  if (!key) throw new Error("the native run unlocked nothing");
  if (prefsAfter.CurrentCoins === beforeBuy.CurrentCoins) throw new Error("the native unlock cost no coins");
  return { category: point(answers[commands.indexOf(category)]), item: point(answers[commands.indexOf(item)]),
           yes: point(answers[commands.indexOf(yes)]), key, prefsAfter };
}

// The home screen of a first start, settled (the name prompt over it).
function homeScreenshot() {
  const { dir } = run(["wait 6", "screenshot home.png"]);
  const bytes = fs.readFileSync(path.join(dir, "home.png"));
  fs.rmSync(dir, { recursive: true, force: true });
  return bytes;
}

module.exports = { nativeAnswers: { salonPoints, unlockPoints, homeScreenshot }, run };
