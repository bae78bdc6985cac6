// The Check section: pasted lines judged as they are typed, with counts and a table.

import { chosenText, download, element, fillSelect } from './dom.js';
import { hiddenReasons, validationLinesOf } from './records.js';

// Enough rows to read; the counts and the download cover every line.
const shownRows = 1000;

// The lines of a text area, as the CLI reads standard input: a last line break ends the last
// line rather than starting an empty one.
export function linesOf(text) {
    if (text === '') return [];
    const lines = text.split('\n');
    if (lines.at(-1) === '') lines.pop();
    return lines;
}

export function makeCheckView(page, nadrevo) {
    const input = document.getElementById('check-input');
    const kindBoxes = document.getElementById('check-kinds');
    const rule = document.getElementById('check-rule');
    const clean = document.getElementById('clean');
    const summary = document.getElementById('check-summary');
    const body = document.querySelector('#check-results tbody');
    const more = document.getElementById('check-more');
    const printed = document.getElementById('check-printed');
    const names = nadrevo.kinds().map((kind) => kind.name);
    let results = [];
    let pending = 0;

    kindBoxes.append(
        ...names.map((name) =>
            element(
                'label',
                {},
                element('input', { type: 'checkbox', value: name, checked: true }),
                element('span', { 'data-kind': name }),
            ),
        ),
    );

    function chosenKinds() {
        return [...kindBoxes.querySelectorAll('input:checked')].map((box) => box.value);
    }

    function judge() {
        pending = 0;
        const kinds = chosenKinds();
        const lines = linesOf(input.value);
        const options = { kinds, lang: page.text.libraryLang };
        if (!rule.closest('[data-feature]').hidden) options.rule = rule.value;
        if (!clean.closest('[data-feature]').hidden) options.clean = clean.checked;
        results = kinds.length ? nadrevo.validate(lines, options) : [];
        show();
    }

    function row(result, at) {
        const t = page.text;
        const hidden = hiddenReasons.includes(result.reason);
        return element(
            'tr',
            {},
            element('td', {}, String(at + 1)),
            element(
                'td',
                { className: hidden ? 'hidden' : 'number' },
                hidden ? t.hidden : result.number,
                ...(result.input !== undefined && result.input !== result.number && !hidden
                    ? [element('small', {}, t.typed(result.input))]
                    : []),
            ),
            element(
                'td',
                { className: result.valid ? 'valid' : 'invalid' },
                result.valid ? t.valid : t.notValid,
            ),
            element('td', {}, result.kind ? t.kinds[result.kind] : ''),
            element(
                'td',
                {},
                result.valid ? '' : t.reasonWithMessage(t.reasons[result.reason], result.message),
            ),
        );
    }

    function show() {
        const t = page.text;
        const valid = results.filter((result) => result.valid).length;
        summary.textContent =
            chosenKinds().length === 0
                ? t.checkKindsNone
                : results.length
                  ? t.checkSummary(valid, results.length - valid)
                  : '';
        body.replaceChildren(...results.slice(0, shownRows).map(row));
        printed.textContent = `${t.checkKinds}: ${chosenKinds()
            .map((name) => t.kinds[name])
            .join(', ')}; ${chosenText(document.getElementById('check-section'), t)}`;
        more.textContent = results.length > shownRows ? t.checkMore(shownRows, results.length) : '';
    }

    // Typing judges once a frame at most, however fast the keys come.
    function schedule() {
        if (!pending) pending = requestAnimationFrame(judge);
    }

    input.addEventListener('input', schedule);
    kindBoxes.addEventListener('change', schedule);
    rule.addEventListener('change', schedule);
    clean.addEventListener('change', schedule);
    document.getElementById('download-check').addEventListener('click', () => {
        download('nadrevo-check.jsonl', validationLinesOf(results), 'application/jsonl');
    });

    return {
        // The messages are the library's, in the page's language: judged again in it.
        render() {
            const t = page.text;
            for (const label of kindBoxes.querySelectorAll('[data-kind]'))
                label.textContent = t.kinds[label.dataset.kind];
            fillSelect(rule, Object.entries(t.checkRules));
            judge();
        },
        judge,
    };
}
