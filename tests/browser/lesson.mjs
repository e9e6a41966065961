// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The README's typical lesson in the browser build, as a student gives it:
// real pointer and key events through the DevTools protocol, in headless
// Chromium, on the page served from 127.0.0.1; or in another engine
// (engines.mjs): Firefox through WebDriver BiDi, WebKitGTK through WebDriver.
//   node lesson.mjs PAGE_FOLDER DOCS_FOLDER OUTPUT_FOLDER [chromium|firefox|webkit]
// Each screen is compared with its picture in DOCS_FOLDER, pixel for pixel;
// then a search is started inside a search, stopped, and the program ended
// with FINE. Any console error or warning fails the run. OUTPUT_FOLDER gets
// each screen as the page showed it (and, where it differs, a map of the
// differing pixels) and the page's console.

import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { poll, sleep } from './chromium.mjs';
import { launchEngine } from './engines.mjs';
import { servePage } from './page_server.mjs';
import { crop, decodePng, differences, locate, readPng, writeComparison, writePng } from './screen_pixels.mjs';
import * as screens from './screens.mjs';
import { watchAccessibility } from './lesson_accessibility.mjs';
import { check, Failure, failureText, say } from './report.mjs';

const [pageFolder, docsFolder, outputFolder, engine = 'chromium'] = process.argv.slice(2);
if (!outputFolder) {
    console.error('usage: node lesson.mjs PAGE_FOLDER DOCS_FOLDER OUTPUT_FOLDER [chromium|firefox|webkit]');
    process.exit(2);
}
mkdirSync(outputFolder, { recursive: true });



const server = await servePage(pageFolder);
const { browser, page, console_ } = await launchEngine(engine);
const heard = await watchAccessibility(page, say);
let failed = false;

// The page, or the part of it in clip ({ x, y, width, height }).
async function shot(clip) {
    try {
        return decodePng(Buffer.from(await page.screenshot({ type: 'png', clip })));
    } catch (error) {
        throw new Failure(`the page froze: it gives no screenshot (${error.message.split('.')[0]})`);
    }
}

// Polls the page (or what take returns) until test(image) holds, for at most
// seconds.
async function waitFor(seconds, text, test, take = shot) {
    const { result, image } = await poll(seconds, take, test);
    if (result) return result;
    writePng(path.join(outputFolder, 'timeout.png'), image);
    throw new Failure(`${text}: not within ${seconds} s (what it showed is in timeout.png)`);
}

// A screen as the page shows it: found by its fixed part, then used by its
// controls' places.
async function find(screen) {
    const picture = readPng(path.join(docsFolder, screen.picture));
    const origin = await waitFor(30, `the ${screen.name} to show`, (image) => locate(image, picture, screen.fixed));
    say(`${screen.name} at (${origin.x}, ${origin.y})`);
    const at = (point) => ({ x: origin.x + point.x, y: origin.y + point.y });
    const partOf = (image, region) => crop(image, at(region), region.w, region.h);
    return {
        picture,
        partOf,
        press: async (point) => {
            const { x, y } = at(point);
            await page.mouse.click(x, y);
        },
        // The part of the screen in a region, or all of it, from a fresh screenshot.
        grab: (region) => shot({ ...at(region), width: region.w, height: region.h }),
        whole: () => shot({ ...origin, width: picture.width, height: picture.height }),
    };
}

// Replaces a text box's text by typing, key by key.
async function typeInto(found, box, text) {
    await found.press(box);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type(text, { delay: 30 });
}

// The screen against its picture, every pixel; the focus is first taken back
// by keys to where the pictures have it (the first control), since a click
// moves it.
async function compare(found, screen, focusKeys) {
    for (const key of focusKeys) {
        if (key.startsWith('Shift+')) {
            await page.keyboard.down('Shift');
            await page.keyboard.press(key.slice(6));
            await page.keyboard.up('Shift');
        } else {
            await page.keyboard.press(key);
        }
    }
    await sleep(300);
    const image = await found.whole();
    const { count, box } = differences(image, found.picture, { x: 0, y: 0 });
    const stem = path.join(outputFolder, path.basename(screen.picture, '.png'));
    writeComparison(stem, image, found.picture);
    const where = box ? `, within (${box.left}, ${box.top})-(${box.right}, ${box.bottom})` : '';
    say(`${screen.name}: ${count} of ${image.width * image.height} pixels differ from ${screen.picture}${where}`);
    check(count === 0, `the ${screen.name} differs from ${screen.picture} in ${count} pixels (see ${stem}.diff.png)`);
}

const same = (a, b) => a.width === b.width && a.height === b.height && a.data.equals(b.data);

try {
    await page.goto(`${server.origin}/`, { waitUntil: 'load' });

    // The attractor screen, as the screenshots' lesson draws it.
    const a = screens.attractor;
    const attractor = await find(a);
    // The page speaks numbers with the browser's decimal separator, as it
    // shows them.
    const named = (screen, ...names) => names.map((name) => screens.captionOf(screen, name));
    const [cmdAvanti, cmdInizio, cmdEnd, lblsito] = named('attractor', 'cmdAvanti', 'CmdInizio', 'cmdEnd', 'lblsito');
    await heard.screen('the attractor screen', a.caption, 'Inserisci il coefficiente', [['button', cmdAvanti],
        ['textbox', 'y='], ['button', cmdInizio], ['spinbutton', 'Parabola e diagonale'],
        ['spinbutton', 'Diagramma di biforcazione'], ['button', cmdEnd], ['link', lblsito]]);
    await heard.focus('at the start', 'button', cmdAvanti);
    await typeInto(attractor, a.Text1, '3,2');
    await heard.value('3,2 typed', 'textbox', 'y=', /^3,2$/);
    await attractor.press(a.CmdInizio);
    await heard.focus('Disegna parabola pressed', 'button', cmdInizio);
    await heard.heard('Disegna parabola pressed', [/^Parabola per R = 3[,.]2 con la diagonale/]);
    await attractor.press(a.Pic1(60, 99));
    await heard.focus('the left plot pressed', 'spinbutton', 'Parabola e diagonale');
    await heard.heard('the start point chosen', [/^x iniziale 0[,.]\d/]);
    await heard.value('the start point chosen', 'spinbutton', 'Parabola e diagonale', /^x iniziale 0[,.]\d/);
    await attractor.press(a.Command1);
    await heard.heard('Disegna Logistica pressed', [/^Diagramma di biforcazione disegnato/], 60);
    const { lastSearchStep, searchFirstWait, searchStepWait, spokenStepInterval } = screens.facts;
    say(`"Cerca attrattore": all ${lastSearchStep} steps, ${searchStepWait} s each`);
    await attractor.press(a.CmdSpirale);
    const { searchPlot, captions } = a;
    const expected = [searchPlot, captions].map((r) => crop(attractor.picture, r, r.w, r.h));
    // Timers that fire late on a busy machine (three engines' lessons at
    // once, on two cores) can make the search take twice its time.
    const searchSeconds = searchFirstWait + lastSearchStep * searchStepWait;
    await waitFor(2 * searchSeconds, `the search to reach its step ${lastSearchStep}`, (image) => {
        return [searchPlot, captions].every((region, i) => same(attractor.partOf(image, region), expected[i]));
    });
    say(`search ended at step ${lastSearchStep}`);
    // Every spokenStepInterval-th step said once, in order, none lost.
    const spoken = Array.from({ length: Math.floor(lastSearchStep / spokenStepInterval) }, (_, i) => spokenStepInterval * (i + 1));
    const search = await heard.heard('the search', [/^Ricerca dell'attrattore per R = 3[,.]2 dal punto/, new RegExp(`^Passo ${spoken.at(-1)}: `)]);
    const steps = search?.map((t) => /^Passo (\d+):/.exec(t)?.[1]).filter(Boolean).map(Number);
    check(!steps || steps.join() === spoken.join(),
        `the live region said the search's steps ${steps?.join(', ')}, not every ${spokenStepInterval}th once`);
    await attractor.press(a.Pic2(250, 120));
    await heard.heard('R chosen on the diagram', [/^R = \d[,.]\d+/]);
    await heard.value('R chosen on the diagram', 'spinbutton', 'Diagramma di biforcazione', /R = \d[,.]\d+/);
    // From Pic2 (third in the tab order) back to "Traccia attrattori".
    await compare(attractor, a, ['Shift+Tab', 'Shift+Tab']);

    const s = screens.sensitivity;
    await attractor.press(a.cmdAvanti);
    const sensitivity = await find(s);
    await heard.screen('the sensitivity screen', s.caption, s.helpStart,
        named('sensitivity', 'CmdIndietro', 'cmdTraccia').map((name) => ['button', name]));
    await sensitivity.press(s.cmdLogistica);
    await heard.heard('Disegna Logistica pressed', [/^Diagramma di biforcazione a colori$/], 30);
    await sensitivity.press(s.cmdTraccia);
    await heard.heard('Traccia pressed', [/; traccia per R = 3[,.]56, valori da 0[,.]\d\d a 0[,.]\d\d$/], 30);
    await sensitivity.press(s.Picture1(300, 150));
    // Two texts 3 ms apart: the trace the press draws, then the marker.
    await heard.heard('the trace pressed', [/2 tracce, l'ultima per R = 3[,.]56, /, /^altezza \d[,.]\d+; .*2 tracce/], 30);
    // From Picture1 (third) back to "Indietro".
    await compare(sensitivity, s, ['Shift+Tab', 'Shift+Tab']);

    const b = screens.butterfly;
    await sensitivity.press(s.Command3);
    const butterfly = await find(b);
    await heard.screen('the butterfly screen', b.caption, b.helpStart,
        [['button', screens.captionOf('butterfly', 'cmdVai')], ['radio', screens.captionOf('butterfly', 'optVerde')]]);
    await typeInto(butterfly, b.txtx0, '0.123');
    await butterfly.press(b.cmdVai);
    await heard.heard('VAI pressed', [/^1 orbita: rosso da 0[,.]123$/]);
    await butterfly.press(b.optVerde);
    await typeInto(butterfly, b.txtx0, '0.1231');
    await butterfly.press(b.cmdVai);
    await butterfly.press(b.pic1(200, 100));
    // From pic1, the last in the tab order, round to "FINE".
    await compare(butterfly, b, ['Tab']);

    // Back on the attractor screen: a search, a second one inside its first
    // waits, Stop, FINE.
    await butterfly.press(b.Command2);
    await (await find(s)).press(s.CmdIndietro);
    const again = await find(a);
    // The search's captions at their next change from what they show now.
    const nextCaptions = async (seconds) => {
        const now = await again.grab(captions);
        return waitFor(seconds, "the search's captions to change", (part) => (same(part, now) ? null : part),
            () => again.grab(captions));
    };
    await again.press(a.CmdSpirale);
    const outer = [await nextCaptions(5), await nextCaptions(3)];
    say('"Cerca attrattore" inside the search, after its second step');
    await again.press(a.CmdSpirale);
    const inner = [await nextCaptions(5), await nextCaptions(3)];
    writeComparison(path.join(outputFolder, 'inner_search_step_1'), inner[0], outer[0]);
    writeComparison(path.join(outputFolder, 'inner_search_step_2'), inner[1], outer[1]);
    check(same(inner[0], outer[0]) && same(inner[1], outer[1]),
        'the second search does not show the first one\'s first two steps (inner_search_step_*.diff.png)');
    say('the second search steps from the start, as the first did');

    await again.press(a.CmdStop);
    // The step under way ends; then nothing may change.
    await sleep(1000);
    const stopped = await again.whole();
    await sleep(1500);
    check(same(await again.whole(), stopped), 'the screen still changes after Stop');
    writePng(path.join(outputFolder, 'stopped.png'), stopped);
    say('Stop ended both searches');

    // The warning box, for a y out of bounds, closed with Return.
    await typeInto(again, a.Text1, '5');
    await again.press(a.CmdInizio);
    await heard.warning(screens.facts.rangeWarning);
    await page.keyboard.press('Enter');
    await heard.heard('the warning closed', [/^Parabola per R = 5 con la diagonale/]);

    // FINE: the program ends, and the page says so and offers to start again.
    await again.press(a.cmdEnd);
    await page.waitForFunction(
        () => document.querySelector('canvas') === null && document.body.innerText.includes('Il programma è terminato'),
        { timeout: 10000 },
    );
    say(`after FINE the page says: ${JSON.stringify((await page.evaluate(() => document.body.innerText)).trim())}`);
    const restart = await page.evaluateHandle(() =>
        [...document.querySelectorAll('button, a')].find((e) => e.innerText.trim() === 'Ricomincia' && e.offsetParent !== null),
    );
    const box = await restart.asElement()?.boundingBox();
    check(box, 'the page after FINE offers no visible "Ricomincia"');
    await Promise.all([
        page.waitForNavigation({ waitUntil: 'load' }),
        page.mouse.click(box.x + box.width / 2, box.y + box.height / 2),
    ]);
    await find(a);
    say('"Ricomincia" started the program again');
} catch (error) {
    failed = true;
    console.error(failureText(error));
} finally {
    writeFileSync(path.join(outputFolder, 'console.txt'), console_.lines.join('\n') + '\n');
    await browser.close();
    await server.close();
}

if (console_.faults.length > 0) {
    failed = true;
    const counts = new Map();
    for (const fault of console_.faults) counts.set(fault, (counts.get(fault) ?? 0) + 1);
    console.error(`FAIL: the page reported ${console_.faults.length} faults (all in console.txt):`);
    for (const [fault, count] of [...counts].slice(0, 10)) console.error(`  ${count > 1 ? `${count} × ` : ''}${fault}`);
}
say(failed ? 'failed' : 'passed');
process.exit(failed ? 1 : 0);
