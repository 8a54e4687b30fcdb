// What the page's test and benchmark share: the page served on loopback by scripts/serve-web,
// headless Chromium through puppeteer-core, the game's console lines with their times, and
// the squares found by name through the page's automation hook.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// Serves the page folder (with the operator's files the build put beside it) by
// scripts/serve-web on a free port; resolves to { url, sent, stop() }, where sent lists each
// answer as { status, bytes, path } (bytes as sent, compressed).
export async function servePage(folder) {
  const server = spawn(path.join(root, 'scripts/serve-web'), [folder, '0', '--log'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  // Not left behind when a test ends by an error.
  process.on('exit', () => server.kill('SIGTERM'));
  const sent = [];
  const url = await new Promise((resolve, reject) => {
    let pending = '';
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', chunk => {
      const lines = (pending + chunk).split('\n');
      pending = lines.pop();
      for (const line of lines) {
        const serving = line.match(/^serving (http:\S+)$/);
        if (serving) resolve(serving[1]);
        const answer = line.match(/^sent (\d+) (\d+) (.*)$/);
        if (answer) sent.push({ status: Number(answer[1]), bytes: Number(answer[2]), path: answer[3] });
      }
    });
    server.on('exit', () => reject(new Error('serve-web ended before it listened')));
  });
  return {
    url,
    sent,
    stop: async () => {
      if (server.exitCode === null && server.signalCode === null) {
        server.kill('SIGTERM');
        await once(server, 'exit');
      }
    },
  };
}

export async function launchBrowser() {
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  const sandbox = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [...sandbox, '--disable-gpu', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
}

// A phone-sized page that takes touch; collects the console and errors in page.log.
export async function openPhonePage(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 400, height: 720, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  page.log = [];
  page.on('console', message => page.log.push({ type: message.type(), text: message.text() }));
  page.on('pageerror', error => page.log.push({ type: 'pageerror', text: String(error) }));
  return page;
}

export const errorsIn = page => page.log.filter(entry => entry.type === 'error' || entry.type === 'pageerror');

// Until the game has drawn its first frame.
export async function waitForFirstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => window.chessStats && window.chessStats.firstFrameMs !== null, { timeout });
}

// The game's console lines, each with the page's clock: [{ ms, text }].
export async function gameLines(page) {
  return page.evaluate(() => window.chessStats.lines);
}

// Until a console line of the game's, after the first `after` lines, contains text; its index.
export async function waitForLine(page, text, after = 0, timeout = 60000) {
  const handle = await page.waitForFunction((text, after) => {
    const lines = window.chessStats.lines;
    for (let i = after; i < lines.length; ++i) if (lines[i].text.includes(text)) return i + 1;
    return 0;
  }, { timeout, polling: 50 }, text, after);
  return (await handle.jsonValue()) - 1;
}

export async function lineCount(page) {
  return page.evaluate(() => window.chessStats.lines.length);
}

// Where the object of that name is, in CSS pixels, once it is there.
export async function pointOf(page, name, timeout = 30000) {
  const handle = await page.waitForFunction(name => Module.screenPointOf && Module.screenPointOf(name),
                                            { timeout, polling: 50 }, name);
  return handle.jsonValue();
}

// Where the first of the named objects to be there is, once one is and has stopped moving (a
// dialog grows into place): { name, x, y }.
export async function firstStillOf(page, names, timeout = 60000) {
  const handle = await page.waitForFunction(names => {
    for (const name of names) {
      const point = Module.screenPointOf && Module.screenPointOf(name);
      if (!point) continue;
      const last = window.lastPoints && window.lastPoints[name];
      window.lastPoints = { [name]: point };
      if (last && last.x === point.x && last.y === point.y) return { name, ...point };
      return null;
    }
    return null;
  }, { timeout, polling: 100 }, names);
  return handle.jsonValue();
}

// From the page's start to the board: a full-screen advertisement is closed, the consent
// dialog, when it asks, is answered with yes, then the title's Play and the options' Continue.
export async function reachTheBoard(page, timeout = 120000) {
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    const first = await firstStillOf(page, ['HouseAd/CloseButton', 'YesButton', 'PlayButton', 'ContinueButton', 'e2'],
                                     deadline - Date.now());
    if (first.name === 'e2') return;
    await page.touchscreen.tap(first.x, first.y);
    // A button may take a tap only later (an advertisement's close, after its countdown): then it is tapped again.
    await page.waitForFunction(name => !Module.screenPointOf(name), { timeout: 5000, polling: 50 }, first.name)
      .catch(() => {});
  }
  throw new Error('the board did not come within ' + timeout + ' ms');
}

export async function tap(page, name) {
  const point = await firstStillOf(page, [name]);
  await page.touchscreen.tap(point.x, point.y);
}

// A finger drags the piece from one square to the other.
export async function dragByTouch(page, from, to) {
  const a = await pointOf(page, from);
  const b = await pointOf(page, to);
  await page.touchscreen.touchStart(a.x, a.y);
  const steps = 8;
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
  }
  await page.touchscreen.touchEnd();
}

// A white move, then the computer's: resolves once the reply's piece has landed.
export async function playMoveAndAwaitReply(page, from, to, timeout = 120000) {
  const start = await lineCount(page);
  await dragByTouch(page, from, to);
  const asked = await waitForLine(page, 'Making engine move', start, 10000);
  const replied = await waitForLine(page, '_makeMove START whiteTurnToMove=False', asked, timeout);
  await waitForLine(page, 'NextMove', replied, 10000);
  const lines = await gameLines(page);
  return { askedMs: lines[asked].ms, repliedMs: lines[replied].ms };
}

export async function readDataFile(page, name) {
  return page.evaluate(name => Module.readDataFile(name), name);
}

// The value of a key in the stored preferences, once it is there (undefined if it never is).
export async function storedValue(page, key, timeout = 10000) {
  try {
    const handle = await page.waitForFunction(key => {
      const line = (Module.readDataFile('preferences') || '').split('\n').find(line => line.split('\t')[1] === key);
      return line ? line.split('\t')[2] : null;
    }, { timeout, polling: 50 }, key);
    return handle.jsonValue();
  } catch {
    return undefined;
  }
}

// The page's screen as web-test-failure.png in the folder, and its last console lines printed.
export async function keepEvidence(page, folder) {
  const picture = path.join(folder, 'web-test-failure.png');
  await page.screenshot({ path: picture }).catch(() => {});
  console.log(`the page's last console lines (its screen: ${picture}):`);
  for (const entry of page.log.slice(-30)) console.log(`  ${entry.type}: ${entry.text}`);
}
