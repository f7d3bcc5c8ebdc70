// The gallery in the page, on the browser's storage: a final capture kept
// under the data folder reaches IndexedDB by itself (no save of the store
// asked for) and is listed after a reload; "save" downloads the PNG under
// the desktop copy's name; the share button is there only where the browser
// can share files, and hands the picture over; a deletion reaches IndexedDB
// too and stays deleted after a reload.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const lib = require("./lib");

const GALLERY = "Canvas/PopUps/PopUpGallery";
const VIEWER = `${GALLERY}/Viewer/Panel`;
const PICTURE = "look_20270103_091500_place3.png";
const EXPORTED = "Chick Style 20270103_091500.png";

// A photo shoot to the contest (third place with nothing used), as the
// native gallery scenario plays it.
const CAPTURE = [
  "prefs set PlayerName string Ann", "prefs set DailyRewardClaimed string 2999-12-31 23:59:59",
  "clock set 2027-01-03T09:15:00", "wait 3",
  "load ChoosePhotoshootingLocation", "wait 1", "tap Canvas/Chooser/ChooseButton", "wait 2.5",
  "tap Canvas/AnimationHolder/BottomUI/ShutterButton", "tap Canvas/AnimationHolder/BottomUI/ShutterButton", "wait 0.3",
  "tap Canvas/AnimationHolder/BottomUI/ShutterButton", "tap Canvas/AnimationHolder/BottomUI/ShutterButton", "wait 1.5",
  "tap Canvas/AnimationHolder/PicturesHolder/Frame2", "wait 1",
  "tap Canvas/AnimationHolder/BottomUI/NextButton", "frames 2", "tap Canvas/AnimationHolder/BottomUI/NextButton",
  "wait 2", "wait 12",
];

// Stands in for a browser that shares files (Debian's Chromium does not):
// what it was handed is kept in window.shared.
function shareStandIn() {
  window.shared = [];
  navigator.canShare = (data) => !!(data && data.files && data.files.length);
  navigator.share = (data) => {
    for (const f of data.files) window.shared.push({ name: f.name, type: f.type, size: f.size });
    return Promise.resolve();
  };
}

async function run(page, lines) {
  for (const line of lines) {
    const answer = await lib.command(page, line);
    if (answer && answer.ok === false) throw new Error(`"${line}": ${JSON.stringify(answer)}`);
  }
}

async function openAgain(page, address) {
  await page.goto(address, { waitUntil: "load" });
  await lib.waitForMark(page, "automation-ready");
}

async function pictures(page) { return (await lib.command(page, "state")).state.gallery.pictures; }

// The gallery files IndexedDB holds once everything has been written out.
async function storedGallery(page) {
  await page.waitForFunction(() => window.chickStyle.storageIdle(), { polling: 20, timeout: 30000 });
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/data");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const keys = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").getAllKeys();
      keys.onsuccess = () => resolve(keys.result.map(String).filter((k) => /\/gallery\/[^/]+\.png$/.test(k)).map((k) => k.split("/").pop()));
      keys.onerror = () => reject(keys.error);
    };
  }));
}

async function openViewer(page) {
  await run(page, ["wait 3", "tap Canvas/HomeScene/GalleryButton", "wait 1", `tap ${GALLERY}/AnimationHolder/Scroll/Content/[0]`, "wait 0.3"]);
  return (await lib.command(page, `get ${VIEWER}/ShareButton`)).active;
}

function same(a, b) { return JSON.stringify(a) === JSON.stringify(b); }

async function galleryOnBrowserStorage(ctx) {
  const context = await ctx.browser.createBrowserContext();
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "chickstyle-downloads-"));
  const cdp = await ctx.browser.target().createCDPSession();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 576, height: 1024 });
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads, browserContextId: context.id,
                                                    eventsEnabled: true });
    const begun = [];
    const done = new Promise((resolve) => cdp.on("Browser.downloadProgress", (e) => { if (e.state === "completed") resolve(); }));
    cdp.on("Browser.downloadWillBegin", (e) => begun.push(e.suggestedFilename));
    const address = `${ctx.url}?automation=1&storage=browser`;

    await openAgain(page, address);
    await run(page, CAPTURE);
    const kept = await storedGallery(page);
    if (!same(kept, [PICTURE])) throw new Error(`after the contest IndexedDB holds ${JSON.stringify(kept)}, not ${PICTURE}`);

    // A reload: listed; no share button where the browser cannot share files; save downloads.
    await openAgain(page, address);
    if (!same(await pictures(page), [PICTURE])) throw new Error(`after a reload the gallery lists ${JSON.stringify(await pictures(page))}`);
    if (await openViewer(page)) throw new Error("a share button in a browser that cannot share files");
    await run(page, [`tap ${VIEWER}/SaveButton`, "wait 0.5"]);
    const told = (await lib.command(page, "get Canvas/PopUps/PopUpMessage/AnimationHolder/Body/Content/Text")).text;
    if (!told.includes("浏览器的下载")) throw new Error(`after saving the player is told "${told}"`);
    await Promise.race([done, new Promise((_, reject) => setTimeout(() => reject(new Error(`no download finished (begun: ${JSON.stringify(begun)})`)), 15000))]);
    if (!same(begun, [EXPORTED])) throw new Error(`the downloads were ${JSON.stringify(begun)}, not ${EXPORTED}`);
    const png = lib.decodePng(fs.readFileSync(path.join(downloads, EXPORTED)));
    const yellow = lib.meanColour(png, Math.floor(png.width * 0.3), Math.floor(png.height * 0.3),
                                  Math.floor(png.width * 0.4), Math.floor(png.height * 0.3));
    if (yellow[0] < 150 || yellow[1] < 120) throw new Error(`the downloaded picture's middle is ${yellow.map(Math.round)}: no chick`);

    // Where files can be shared: the button, the picture handed over, then deleted for good.
    await page.evaluateOnNewDocument(shareStandIn);
    await openAgain(page, address);
    if (!(await openViewer(page))) throw new Error("no share button where the browser shares files");
    await run(page, [`tap ${VIEWER}/ShareButton`, "wait 0.3"]);
    const shared = await page.evaluate(() => window.shared);
    if (shared.length !== 1 || shared[0].name !== EXPORTED || shared[0].type !== "image/png" || shared[0].size < 1000)
      throw new Error(`shared ${JSON.stringify(shared)}`);
    await run(page, [`tap ${VIEWER}/DeleteButton`, "wait 0.5", "tap Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonYes", "wait 0.5"]);
    const left = await storedGallery(page);
    if (left.length) throw new Error(`after the deletion IndexedDB still holds ${JSON.stringify(left)}`);
    await openAgain(page, address);
    if ((await pictures(page)).length) throw new Error(`a deleted picture is back after a reload: ${JSON.stringify(await pictures(page))}`);
    return `kept and listed after reloads, downloaded as "${EXPORTED}" (${png.width}x${png.height}), shared, deleted for good`;
  } finally {
    await cdp.detach().catch(() => {});
    await context.close();
    fs.rmSync(downloads, { recursive: true, force: true });
  }
}

module.exports = { galleryOnBrowserStorage };
