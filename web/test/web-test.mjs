// make web-test: the game's page in headless Chromium, as a phone player meets it. From a link
// that sets the difficulty, through the start (consent, title, options) to the board, a move
// by touch and the computer's reply, with no error in the console; a reload right after the
// reply finds the stored difficulty and the unfinished game; the canvas follows a turn of the
// phone; then, with the server gone, the page starts from the service worker's copy and plays on.
//   node web-test.mjs PAGE_FOLDER
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import {
  errorsIn, keepEvidence, launchBrowser, openPhonePage, playMoveAndAwaitReply, pointOf, reachTheBoard, servePage,
  storedValue, waitForFirstFrame, waitForLine,
} from './harness.mjs';

const folder = process.argv[2];
assert.ok(folder, 'usage: node web-test.mjs PAGE_FOLDER');

test('the page plays by touch, keeps what changed and starts offline', { timeout: 600000 }, async t => {
  const server = await servePage(folder);
  const browser = await launchBrowser();
  t.after(async () => {
    await browser.close();
    await server.stop();
  });
  const page = await openPhonePage(browser);
  // A failing step leaves what the page showed and said, for whoever reads the failure.
  t.afterEach(async context => {
    if (!context.passed) await keepEvidence(page, path.join(folder, '..'));
  });

  await t.test('a move by touch gets the computer\'s reply, with no error', async () => {
    // The link's difficulty is stored as the player's setting, as the desktop's --level is.
    await page.goto(server.url + '?verbose&level=2');
    await waitForFirstFrame(page);
    await reachTheBoard(page);
    await playMoveAndAwaitReply(page, 'e2', 'e4');
    assert.equal(await storedValue(page, 'difficultyLevel'), '2');
    assert.deepEqual(errorsIn(page), []);
  });

  await t.test('a reload right after the reply keeps the difficulty and the unfinished game', async () => {
    // Opened on the board, the game goes on from where it was, as on the desktop.
    await page.goto(server.url + '?verbose&scene=GameScene');
    await waitForFirstFrame(page);
    await waitForLine(page, 'Resuming the saved game: 2 moves');
    assert.equal(await storedValue(page, 'difficultyLevel'), '2');
    await playMoveAndAwaitReply(page, 'd2', 'd4');
    assert.deepEqual(errorsIn(page), []);
  });

  await t.test('the canvas follows a turn of the phone at its pixel ratio, and no drag moves the page', async () => {
    const canvasSize = () => page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(await canvasSize(), [800, 1440]);
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
    await page.setViewport({ width: 720, height: 400, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.waitForFunction(() => Module.canvas.width === 1440 && Module.canvas.height === 800, { timeout: 10000 });
    // The board fits the wide screen: its corners are on it.
    for (const square of ['a1', 'h8']) {
      const point = await pointOf(page, square);
      assert.ok(point.x > 0 && point.x < 720 && point.y > 0 && point.y < 400, `${square} at ${JSON.stringify(point)}`);
    }
    await page.setViewport({ width: 400, height: 720, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.waitForFunction(() => Module.canvas.width === 800 && Module.canvas.height === 1440, { timeout: 10000 });
  });

  await t.test('without the server the page starts from its offline copy and plays', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await server.stop();
    page.log.length = 0;
    await page.goto(server.url + '?verbose');
    await waitForFirstFrame(page);
    await reachTheBoard(page);
    await playMoveAndAwaitReply(page, 'g1', 'f3');
    assert.deepEqual(errorsIn(page).filter(entry => entry.type === 'pageerror'), []);
  });
});
