// The Generate section: the form, the numbers drawn, and their copies and downloads.

import { chosenText, copyWithFeedback, download, element, fillSelect, numberItem } from './dom.js';
import { drawOptions, kindOptions, maxCount, wholeNumber, writeQuery } from './options.js';
import { optionsByKind, reasonsByKind } from './offers.js';
import { csvOf, jsonLinesOf, rowsOf } from './records.js';

const maxSeed = 4294967295;

export function makeGenerateView(page, nadrevo, initial) {
    const form = document.getElementById('generate-form');
    const fields = Object.fromEntries(
        ['kind', 'region', 'sex', 'category', 'rule', 'count', 'seed', 'unique', 'invalid'].map(
            (id) => [id, document.getElementById(id)],
        ),
    );
    const list = document.getElementById('numbers');
    const status = document.getElementById('generate-status');
    const printed = document.getElementById('generate-printed');
    const handOuts = ['copy-all', 'download-csv', 'download-xlsx', 'download-jsonl'].map((id) =>
        document.getElementById(id),
    );
    // Why a request was refused, placed beside the control at fault and named by its
    // aria-describedby.
    const error = element('small', { id: 'generate-error', className: 'error' });
    const takesOf = optionsByKind(nadrevo);
    const reasonsOf = reasonsByKind(nadrevo);
    let drawn = null; // { options, takes, numbers, reasons }
    let refusal = null; // the text of the last refusal, by language

    function fillChoices() {
        const t = page.text;
        fillSelect(
            fields.kind,
            [...takesOf.keys()].map((name) => [name, t.kinds[name]]),
        );
        fillSelect(fields.region, [
            ...Object.entries(t.regionChoices),
            ...nadrevo
                .regions()
                .map((row) => [
                    row.letter,
                    row.region + (row.issued ? '' : t.notIssued),
                    t.placesLang,
                ]),
        ]);
        fillSelect(fields.sex, Object.entries(t.sexes));
        fillSelect(fields.category, Object.entries(t.categories));
        fillSelect(fields.rule, Object.entries(t.generateRules));
        fillReasons();
    }

    // Only the reasons the chosen kind's numbers can fail for: no wrong check digit for a kind
    // without one.
    function fillReasons() {
        const t = page.text;
        fillSelect(fields.invalid, [
            ['', t.invalidReasons['']],
            ...reasonsOf.get(fields.kind.value).map((reason) => [reason, t.invalidReasons[reason]]),
        ]);
        if (fields.invalid.selectedIndex < 0) fields.invalid.selectedIndex = 0;
    }

    function showKindOptions() {
        const takes = takesOf.get(fields.kind.value);
        for (const option of kindOptions)
            form.querySelector(`[data-option="${option}"]`).hidden = !takes.includes(option);
        fillReasons();
    }

    function readForm() {
        const options = {};
        for (const [name, field] of Object.entries(fields))
            options[name] = field.type === 'checkbox' ? field.checked : field.value.trim();
        return options;
    }

    function setForm(options) {
        for (const [name, field] of Object.entries(fields)) {
            if (field.type === 'checkbox') field.checked = options[name];
            else field.value = options[name];
            // A value the form does not offer leaves the first choice.
            if (field.tagName === 'SELECT' && field.selectedIndex < 0) field.selectedIndex = 0;
        }
        showKindOptions();
    }

    function describe(field, at) {
        const named = (field.getAttribute('aria-describedby') ?? '').split(' ').filter(Boolean);
        const kept = named.filter((id) => id !== error.id);
        if (at) kept.push(error.id);
        if (kept.length) field.setAttribute('aria-describedby', kept.join(' '));
        else field.removeAttribute('aria-describedby');
    }

    function clearRefusal() {
        const field = error.parentElement?.querySelector('input, select');
        if (field) {
            field.removeAttribute('aria-invalid');
            describe(field, false);
        }
        error.remove();
        refusal = null;
    }

    // A refused request takes away the numbers of the last one, so that no copy or download
    // hands out numbers of options no longer shown.
    function refuse(field, say) {
        drawn = null;
        refusal = say;
        printed.textContent = '';
        list.replaceChildren();
        for (const button of handOuts) button.disabled = true;
        field.closest('.field').append(error);
        field.setAttribute('aria-invalid', 'true');
        describe(field, true);
        showRefusal();
        field.focus();
    }

    function showRefusal() {
        error.textContent = refusal(page.text);
        status.textContent = page.text.refused;
    }

    // The library's refusal of options it refused once, in the language of the texts t.
    function refusalOf(asked, t) {
        try {
            nadrevo.generate({ ...asked, lang: t.libraryLang });
        } catch (problem) {
            return problem.message.replace(/^\w+: /, '');
        }
        return '';
    }

    // The library names the option it refuses first.
    function fieldAtFault(message, options) {
        const named = /^\w+: (\w+)/.exec(message)?.[1];
        if (named in fields && named !== 'kind') return fields[named];
        return options.invalid ? fields.invalid : fields.kind;
    }

    function generate() {
        const options = readForm();
        clearRefusal();
        const count = wholeNumber(options.count, maxCount);
        if (!count) return refuse(fields.count, (t) => t.badCount(maxCount));
        const seed =
            options.seed === ''
                ? crypto.getRandomValues(new Uint32Array(1))[0]
                : wholeNumber(options.seed, maxSeed);
        if (seed === null) return refuse(fields.seed, (t) => t.badSeed);
        const takes = takesOf.get(options.kind);
        const asked = drawOptions(options, takes, count, seed);
        let numbers;
        try {
            numbers = nadrevo.generate(asked);
        } catch (problem) {
            // Refused in English, whose words name the field; told in the page's language.
            return refuse(fieldAtFault(problem.message, options), (t) => refusalOf(asked, t));
        }
        const reasons = options.invalid
            ? numbers.map((number) => nadrevo.validate(number).reason)
            : null;
        drawn = { options: { ...options, seed: String(seed) }, takes, numbers, reasons };
        for (const button of handOuts) button.disabled = false;
        showNumbers();
        page.remember();
    }

    function showNumbers() {
        const t = page.text;
        list.replaceChildren(
            ...drawn.numbers.map((number, at) =>
                numberItem(
                    number,
                    t.copy,
                    t.copyNumber(number),
                    ...(drawn.reasons
                        ? [element('span', { className: 'reason' }, t.reasons[drawn.reasons[at]])]
                        : []),
                ),
            ),
        );
        status.textContent = t.generated(drawn.numbers.length, drawn.options.seed);
        printed.textContent = chosenText(form, t);
    }

    function fileName(extension) {
        return `nadrevo-${drawn.options.kind}-${drawn.options.seed}.${extension}`;
    }

    form.addEventListener('submit', (event) => {
        event.preventDefault();
        generate();
    });
    fields.kind.addEventListener('change', showKindOptions);
    list.addEventListener('click', (event) => {
        const button = event.target.closest('button');
        if (button)
            copyWithFeedback(button, button.value, page.text, page.text.copied(button.value));
    });
    document.getElementById('copy-all').addEventListener('click', (event) => {
        if (drawn)
            copyWithFeedback(
                event.currentTarget,
                drawn.numbers.join('\n') + '\n',
                page.text,
                page.text.copiedAll(drawn.numbers.length),
            );
    });
    const rows = () => rowsOf(drawn.numbers, nadrevo.decode, drawn.reasons);
    const bom = document.getElementById('csv-bom');
    document.getElementById('download-csv').addEventListener('click', () => {
        if (drawn) download(fileName('csv'), csvOf(rows(), bom.checked), 'text/csv');
    });
    document.getElementById('download-xlsx').addEventListener('click', () => {
        if (drawn)
            download(
                fileName('xlsx'),
                nadrevo.workbook(rows()),
                'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet',
            );
    });
    document.getElementById('download-jsonl').addEventListener('click', () => {
        if (drawn)
            download(
                fileName('jsonl'),
                jsonLinesOf(drawn.numbers, nadrevo.decode, drawn.reasons),
                'application/jsonl',
            );
    });

    fields.count.max = maxCount;
    for (const button of handOuts) button.disabled = true;
    fillChoices();
    setForm(initial);

    return {
        generate,
        render() {
            fillChoices();
            if (drawn) showNumbers();
            if (refusal) showRefusal();
        },
        // The address of the numbers shown, for the language given.
        query(language) {
            return drawn ? writeQuery(drawn.options, drawn.takes, language) : `?lang=${language}`;
        },
    };
}
