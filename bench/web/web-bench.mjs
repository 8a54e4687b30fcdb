// The game's page in headless Chromium on loopback: the bytes sent for a first visit
// (compressed, the service worker's copy included), the time from navigation to the first
// frame, to the first screen that takes a touch (the consent dialog on a first visit) and to
// the board (after the taps through the start), the frame times while the computer thinks,
// and the computer's reply time at each level (from the request, once the player's piece has
// landed, to the reply on the board), each level in a fresh profile.
//   node bench/web/web-bench.mjs PAGE_FOLDER [replies per level, default 4]   (make web-bench)
import {
  dragByTouch, firstStillOf, gameLines, launchBrowser, lineCount, openPhonePage, reachTheBoard, servePage,
  waitForFirstFrame, waitForLine,
} from '../../web/test/harness.mjs';

const folder = process.argv[2];
const repliesPerLevel = Number(process.argv[3] || 4);
// White's opening; a move that the replies have made impossible gives way to the next.
const opening = [['e2', 'e4'], ['g1', 'f3'], ['f1', 'c4'], ['d2', 'd3'], ['b1', 'c3'], ['c1', 'e3'], ['d1', 'd2'],
                 ['a2', 'a3'], ['h2', 'h3'], ['a1', 'd1'], ['b2', 'b3'], ['g2', 'g3']];

const percentile = (values, p) => {
  if (values.length === 0) return 0;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.round(p / 100 * (sorted.length - 1)))];
};
const ms = value => value.toFixed(1) + ' ms';

// The page's clock at the first frame, at the first screen that takes a touch, and once the
// board is there after the taps through the start.
async function startTimes(page) {
  await waitForFirstFrame(page);
  await firstStillOf(page, ['YesButton', 'PlayButton', 'ContinueButton', 'e2']);
  const touchable = await page.evaluate(() => performance.now());
  await reachTheBoard(page);
  const board = await page.evaluate(() => performance.now());
  return { frame: await page.evaluate(() => chessStats.firstFrameMs), touchable, board };
}

const timesText = times =>
  `first frame ${ms(times.frame)}, first touchable screen ${ms(times.touchable)}, board ${ms(times.board)}`;

async function firstVisit(browser, server) {
  const context = await browser.createBrowserContext();
  const page = await openPhonePage(context);
  const before = server.sent.length;
  await page.goto(server.url);
  const first = await startTimes(page);
  // The service worker has kept every file once its cache holds them all.
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.ready;
    const names = await caches.keys();
    return registration.active && names.length > 0 && (await (await caches.open(names[0])).keys()).length >= 9;
  }, { timeout: 60000, polling: 200 });
  const answers = server.sent.slice(before);
  const bytes = answers.reduce((sum, answer) => sum + answer.bytes, 0);
  await page.reload();
  const again = await startTimes(page);
  await context.close();
  console.log(`first visit: ${bytes} bytes sent in ${answers.length} answers (` +
              answers.map(answer => `${answer.path} ${answer.status} ${answer.bytes}`).join(', ') + ')');
  console.log(`first visit, after navigation: ${timesText(first)}`);
  console.log(`second visit (the offline copy): ${timesText(again)}`);
}

// One white move of the opening that the game takes; false when none is left.
async function playOpeningMove(page, next) {
  while (next.index < opening.length) {
    const [from, to] = opening[next.index++];
    const start = await lineCount(page);
    await dragByTouch(page, from, to);
    try {
      return await waitForLine(page, 'Making engine move', start, 3000);
    } catch {
      // not a legal move in this game
    }
  }
  return -1;
}

async function level(browser, server, number) {
  const context = await browser.createBrowserContext();
  const page = await openPhonePage(context);
  await page.goto(server.url + `?verbose&level=${number}`);
  await waitForFirstFrame(page);
  await reachTheBoard(page);
  const replies = [], work = [], intervals = [];
  const next = { index: 0 };
  for (let i = 0; i < repliesPerLevel; ++i) {
    const asked = await playOpeningMove(page, next);
    if (asked < 0) break;
    const replied = await waitForLine(page, '_makeMove START whiteTurnToMove=False', asked, 600000);
    await waitForLine(page, 'NextMove', replied, 30000);
    const lines = await gameLines(page);
    replies.push(lines[replied].ms - lines[asked].ms);
    const frames = await page.evaluate((from, to) => ({
      work: chessStats.frameMs.slice(from, to), ends: chessStats.frameEndMs.slice(from - 1, to),
    }), lines[asked].frame, lines[replied].frame);
    work.push(...frames.work);
    for (let f = 1; f < frames.ends.length; ++f) intervals.push(frames.ends[f] - frames.ends[f - 1]);
  }
  await context.close();
  console.log(`level ${number}: reply ${replies.map(ms).join(', ')}; median ${ms(percentile(replies, 50))}`);
  console.log(`level ${number}: while thinking, ${work.length} frames: the game's work p50 ${ms(percentile(work, 50))}, ` +
              `p99 ${ms(percentile(work, 99))}; frame to frame p50 ${ms(percentile(intervals, 50))}, ` +
              `p99 ${ms(percentile(intervals, 99))}`);
}

const server = await servePage(folder);
const browser = await launchBrowser();
try {
  console.log(`headless Chromium ${await browser.version()}, page served on loopback`);
  await firstVisit(browser, server);
  for (let number = 1; number <= 5; ++number) await level(browser, server, number);
} finally {
  await browser.close();
  await server.stop();
}
