// The page around the game: loading bar, the canvas letterboxed to the
// portrait screen, the back key (Escape, the browser's back button or
// gesture), the text field for names (on-screen keyboard, input methods),
// the storage notice, clear messages when the browser cannot run the game or
// a download fails, and window.chickStyle, the interface for an embedding
// page (host messages, host commands, automation).
(function () {
  "use strict";
  var SCREEN_W = 576, SCREEN_H = 1024;
  var query = new URLSearchParams(location.search);
  var settings = {
    automation: query.get("automation") === "1",
    renderer: query.get("renderer") || "",
    seed: query.get("seed") || "1",
    storage: query.get("storage") || "",
    drawFrames: query.get("drawFrames") === "1"
  };
  var $ = function (id) { return document.getElementById(id); };
  var canvas = $("canvas"), field = $("text-field"), loading = $("loading"), problem = $("problem"), notice = $("notice");
  var logLines = [];
  var failed = false;

  // ---- messages ------------------------------------------------------------
  function showProblem(message, detail, retry) {
    failed = true;
    loading.hidden = true;
    problem.querySelector(".message").textContent = message;
    problem.querySelector(".detail").textContent = detail || "";
    var button = problem.querySelector(".retry");
    button.hidden = !retry;
    button.textContent = retry === "again" ? "再玩一次" : "重试";
    button.onclick = function () { location.reload(); };
    problem.hidden = false;
  }
  var noticeTimer = 0;
  function showNotice(text, seconds) {
    notice.textContent = text;
    notice.hidden = false;
    clearTimeout(noticeTimer);
    if (seconds) noticeTimer = setTimeout(function () { notice.hidden = true; }, seconds * 1000);
  }
  var NOT_KEPT = "这个浏览器不允许本页保存数据：你的进度（名字、金币、解锁）关闭页面后不会保留。";

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showProblem("你的浏览器无法运行这个游戏", "它不支持 WebAssembly。请用最新版的 Chrome、Edge、Firefox 或 Safari 打开本页。", false);
    return;
  }

  // ---- the canvas, letterboxed ---------------------------------------------
  function layout() {
    var vw = window.innerWidth, vh = window.innerHeight;
    var scale = Math.min(vw / SCREEN_W, vh / SCREEN_H);
    var w = Math.max(1, Math.floor(SCREEN_W * scale)), h = Math.max(1, Math.floor(SCREEN_H * scale));
    // CSS pixels; the game sizes the drawing buffer by devicePixelRatio.
    canvas.style.width = w + "px";
    canvas.style.height = h + "px";
    placeField();
  }
  // Before the game's own resize handler, which reads the canvas's CSS size.
  window.addEventListener("resize", layout);
  window.addEventListener("orientationchange", function () { setTimeout(function () {
    layout();
    window.dispatchEvent(new Event("resize"));
  }, 100); });
  layout();

  // ---- the back key ----------------------------------------------------------
  var ready = false;
  function call(name, types, args) {
    if (!ready || failed) return;
    try { Module.ccall(name, null, types || [], args || []); } catch (e) { console.error(e); }
  }
  function back() { call("cs_web_back"); }
  document.addEventListener("keydown", function (e) {
    if (e.key === "Escape" || e.key === "GoBack" || e.key === "BrowserBack") {
      e.preventDefault();
      back();
    }
  });
  // The browser's back button or gesture: an entry of our own is kept on top
  // of the history, and going back from it is the game's back key. Browsers
  // honour only entries made during a gesture, so it is made again on the next.
  var trapped = false;
  function trap() {
    if (trapped || settings.automation) return;
    trapped = true;
    history.pushState({ chickStyle: true }, "");
  }
  ["pointerdown", "touchstart", "keydown"].forEach(function (type) {
    window.addEventListener(type, trap, { capture: true, passive: true });
  });
  window.addEventListener("popstate", function () {
    trapped = false;
    back();
    trap();
  });

  // A closing or hidden tab saves what the game has not saved yet.
  function save() { call("cs_web_save"); }
  window.addEventListener("pagehide", save);
  document.addEventListener("visibilitychange", function () { if (document.hidden) save(); });

  // ---- the text field --------------------------------------------------------
  var fieldRect = null, composing = false;
  function placeField() {
    if (!fieldRect) return;
    var box = canvas.getBoundingClientRect();
    var sx = box.width / SCREEN_W, sy = box.height / SCREEN_H;
    field.style.left = box.left + fieldRect.x * sx + "px";
    field.style.top = box.top + (SCREEN_H - fieldRect.y - fieldRect.h) * sy + "px";
    field.style.width = fieldRect.w * sx + "px";
    field.style.height = fieldRect.h * sy + "px";
  }
  function showTextField(shown, x, y, w, h) {
    if (!shown) {
      fieldRect = null;
      composing = false;
      field.value = "";
      field.blur();
      field.hidden = true;
      return;
    }
    fieldRect = { x: x, y: y, w: w, h: h };
    field.hidden = false;
    placeField();
    // Brings up the on-screen keyboard (and the input method) on phones.
    field.focus({ preventScroll: true });
  }
  function typeText(text) { if (text) call("cs_web_type", ["string"], [text]); }
  field.addEventListener("compositionstart", function () { composing = true; });
  field.addEventListener("compositionupdate", function (e) { call("cs_web_compose", ["string"], [e.data || ""]); });
  field.addEventListener("compositionend", function (e) {
    composing = false;
    call("cs_web_compose", ["string"], [""]);
    typeText(e.data || field.value);
    field.value = "";
  });
  field.addEventListener("input", function (e) {
    if (composing || e.isComposing) return;
    typeText(field.value);
    field.value = "";
  });
  field.addEventListener("keydown", function (e) {
    if (composing || e.isComposing || e.keyCode === 229) return;
    if (e.key === "Backspace" && field.value === "") { e.preventDefault(); call("cs_web_backspace"); }
    else if (e.key === "Enter") { e.preventDefault(); call("cs_web_submit"); }
  });

  // ---- the interface for an embedding page ------------------------------------
  var marks = {};
  var frameCosts = [];
  var api = window.chickStyle = {
    settings: settings,
    marks: marks,
    // The milliseconds the game spent in each of its last frames (the window page).
    frameCosts: frameCosts,
    frameCost: function (ms) { frameCosts.push(ms); if (frameCosts.length > 3600) frameCosts.shift(); },
    log: logLines,
    // A host message to the game: `method(text)` on the scene object `object`
    // (e.g. the advert service's answer "ClientIdeMessage", "callMsg", "watched").
    sendHostMessage: function (object, method, text) {
      if (!ready) return false;
      Module.ccall("cs_web_host_message", null, ["string", "string", "string"],
                   [String(object), String(method), text == null ? "" : String(text)]);
      return true;
    },
    // The game's host commands: set onHostCommand(method, argument) and
    // return true for the commands your service answers, or listen for the
    // cancelable "chickstylehostcommand" event and call preventDefault().
    // Commands nobody takes get the page's own stand-ins.
    onHostCommand: null,
    offerHostCommand: function (method, argument) {
      var taken = false;
      try {
        if (typeof api.onHostCommand === "function") taken = !!api.onHostCommand(method, argument);
      } catch (e) { console.error(e); }
      var event = new CustomEvent("chickstylehostcommand", { cancelable: true, detail: { method: method, argument: argument } });
      if (!window.dispatchEvent(event)) taken = true;
      return taken;
    },
    showTextField: showTextField,
    // Saves now; true once everything saved has reached browser storage.
    save: save,
    storageIdle: function () { return !Module.chickStyleStorageIdle || Module.chickStyleStorageIdle(); },
    storageFailed: function (error) {
      console.warn("chickstyle: saving to browser storage failed: " + error);
      showNotice("保存失败：浏览器没有让本页写入数据，最近的进度可能不会保留。", 8);
    },
    // Milliseconds from the start of the page's navigation.
    mark: function (what) {
      marks[what] = performance.now();
      if (what === "first-frame" || what === "automation-ready") {
        loading.hidden = true;
        if (Module.storageState === "refused") showNotice(NOT_KEPT, 12);
      } else if (what === "store-in-memory" && Module.storageState !== "refused") {
        showNotice(NOT_KEPT, 12);
      } else if (what === "quit") {
        showProblem("游戏已退出", "", "again");
      } else if (what === "no-window") {
        showProblem("游戏画面无法打开", "浏览器没有为本页提供画布。", true);
      }
    },
    // Automation (the page opened with ?automation=1): the headless driver's
    // commands, one line at a time, with its JSON answers.
    automation: {
      ready: function () { return ready && marks["automation-ready"] !== undefined; },
      runText: function (line) {
        return Module.ccall("cs_web_automation", "string", ["string"], [String(line)]);
      },
      run: function (line) {
        var text = api.automation.runText(line);
        return text ? JSON.parse(text) : null;
      },
      // A file the game wrote (a screenshot), as bytes.
      readFile: function (path) { return Module.FS.readFile(path); }
    }
  };

  // ---- loading ---------------------------------------------------------------
  var fill = loading.querySelector(".fill"), what = loading.querySelector(".what");
  function progress(fraction, text) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + "%";
    loading.setAttribute("aria-valuenow", String(Math.round(fraction * 100)));
    if (text) what.textContent = text;
  }
  function downloadFailed(detail) {
    showProblem("下载游戏文件失败", detail + "。请检查网络连接后重试。", true);
  }
  window.addEventListener("error", function (e) {
    var text = String((e && e.message) || e);
    if (/NetworkError|game\.data|Not Found|: http/i.test(text)) downloadFailed("游戏数据（game.data）没有下载成功：" + text);
  });

  var Module = window.Module = {
    canvas: canvas,
    chickStyle: api,
    arguments: settings.automation
      ? ["--headless", "--assets", "/assets", "--seed", settings.seed].concat(settings.drawFrames ? ["--draw-frames"] : [])
      : ["--assets", "/assets"],
    print: function (text) { logLines.push(text); if (logLines.length > 2000) logLines.shift(); console.log(text); },
    printErr: function (text) { logLines.push(text); if (logLines.length > 2000) logLines.shift(); console.log(text); },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m) progress(0.1 + 0.85 * (Number(m[1]) / Math.max(1, Number(m[2]))), "正在下载游戏数据…");
    },
    monitorRunDependencies: function (left) { if (left === 0) progress(1, "马上就好…"); },
    onRuntimeInitialized: function () { ready = true; },
    onAbort: function (what) {
      var text = String(what || "");
      if (/fetch|wasm|NetworkError|404/i.test(text)) downloadFailed("游戏程序（game.wasm）没有下载成功：" + text);
      else showProblem("游戏出错了", text, true);
    }
  };

  progress(0.05, "正在下载游戏程序…");
  var script = document.createElement("script");
  script.src = "game.js";
  script.async = true;
  script.onerror = function () { downloadFailed("游戏脚本（game.js）没有下载成功"); };
  document.body.appendChild(script);
})();
