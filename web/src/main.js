// The page: the library's numbers and records behind five sections, in the language chosen.

import * as nadrevo from 'nadrevo';
import { makeCheckView } from './check-view.js';
import { makeCompleteView, makeDecodeView } from './decode-view.js';
import { placeTexts } from './dom.js';
import { makeGenerateView } from './generate-view.js';
import { makePeopleView } from './people-view.js';
import { features } from './offers.js';
import { readQuery } from './options.js';
import { defaultLanguage, languages, texts } from './texts.js';

const storageKey = 'nadrevo-language';

// Parts of the page for what the library does not offer are left out.
const offered = features(nadrevo);
for (const [name, has] of Object.entries(offered))
    for (const part of document.querySelectorAll(`[data-feature="${name}"]`)) part.hidden = !has;

function storedLanguage() {
    try {
        return localStorage.getItem(storageKey);
    } catch {
        return null; // storage refused, as for a page from disk in some browsers
    }
}

const initial = readQuery(location.search);
const page = {
    language:
        [initial.language, storedLanguage()].find((each) => languages.includes(each)) ??
        defaultLanguage,
    get text() {
        return texts[this.language];
    },
    // The options of the numbers shown and the language, in the address.
    remember() {
        history.replaceState(null, '', generateView.query(page.language) + location.hash);
    },
};

const languageButton = document.getElementById('language');

function placeLanguage() {
    const t = page.text;
    document.documentElement.lang = page.language;
    document.title = t.title;
    placeTexts(document, t);
    languageButton.lang = t.switchLang;
    for (const view of views) view.render();
}

const generateView = makeGenerateView(page, nadrevo, initial.options);
const views = [generateView, makeCheckView(page, nadrevo), makeDecodeView(page, nadrevo)];
if (offered.complete) views.push(makeCompleteView(page, nadrevo));
const peopleView = offered.people ? makePeopleView(page, nadrevo) : null;
if (peopleView) views.push(peopleView);
document.getElementById('version').textContent = `Nadrevo ${nadrevo.version}`;
try {
    placeLanguage();
    generateView.generate();
    peopleView?.make();
} finally {
    // Shown all the same where a part failed, rather than not at all.
    document.documentElement.dataset.laidOut = '';
}

languageButton.addEventListener('click', () => {
    page.language = page.text.switchLang;
    try {
        localStorage.setItem(storageKey, page.language);
    } catch {
        // The address keeps the choice all the same.
    }
    placeLanguage();
    page.remember();
});
