// The People and companies section: records whose every field agrees, shown and downloaded as
// nadrevo-cli writes them.

import { download, element, fillSelect } from './dom.js';
import { maxCount, wholeNumber } from './options.js';
import { recordsCsvOf, recordsJsonLinesOf } from './records.js';

const maxSeed = 4294967295;
// Enough rows to read; the downloads hold every record.
const shownRows = 100;

export function makePeopleView(page, nadrevo) {
    const form = document.getElementById('people-form');
    const fields = Object.fromEntries(
        [
            'records',
            'person-region',
            'person-sex',
            'company-rule',
            'people-count',
            'people-seed',
        ].map((id) => [id, document.getElementById(id)]),
    );
    const status = document.getElementById('people-status');
    const table = document.getElementById('people-records');
    let made = null; // { what, seed, records }

    function fillChoices() {
        const t = page.text;
        fillSelect(fields.records, Object.entries(t.recordKinds));
        fillSelect(fields['person-region'], [
            ...Object.entries(t.regionChoices),
            ...nadrevo
                .regions()
                .map((row) => [row.letter, row.region + (row.issued ? '' : t.notIssued)]),
        ]);
        fillSelect(fields['person-sex'], Object.entries(t.sexes));
        fillSelect(fields['company-rule'], Object.entries(t.generateRules));
    }

    function showRecordOptions() {
        for (const part of form.querySelectorAll('[data-records]'))
            part.hidden = part.dataset.records !== fields.records.value;
    }

    function refuse(field, message) {
        field.setAttribute('aria-invalid', 'true');
        status.textContent = message;
        field.focus();
    }

    function make() {
        const t = page.text;
        const count = fields['people-count'];
        const seedField = fields['people-seed'];
        for (const field of [count, seedField]) field.removeAttribute('aria-invalid');
        const wanted = wholeNumber(count.value.trim(), maxCount);
        if (!wanted) return refuse(count, t.badCount(maxCount));
        const seed =
            seedField.value.trim() === ''
                ? crypto.getRandomValues(new Uint32Array(1))[0]
                : wholeNumber(seedField.value.trim(), maxSeed);
        if (seed === null) return refuse(seedField, t.badSeed);
        const what = fields.records.value;
        const options =
            what === 'person'
                ? { region: fields['person-region'].value, sex: fields['person-sex'].value }
                : { rule: fields['company-rule'].value };
        try {
            made = { what, seed, records: nadrevo[what]({ count: wanted, seed, ...options }) };
        } catch (problem) {
            status.textContent = problem.message;
            return;
        }
        show();
    }

    function show() {
        const keys = Object.keys(made.records[0]);
        table.tHead.rows[0].replaceChildren(...keys.map((key) => element('th', {}, key)));
        table.tBodies[0].replaceChildren(
            ...made.records
                .slice(0, shownRows)
                .map((record) =>
                    element('tr', {}, ...keys.map((key) => element('td', {}, record[key]))),
                ),
        );
        status.textContent = page.text.madeRecords(made.records.length, made.seed);
    }

    form.addEventListener('submit', (event) => {
        event.preventDefault();
        make();
    });
    fields.records.addEventListener('change', showRecordOptions);
    for (const [id, format, type] of [
        ['download-records-csv', recordsCsvOf, 'text/csv'],
        ['download-records-jsonl', recordsJsonLinesOf, 'application/jsonl'],
    ])
        document.getElementById(id).addEventListener('click', () => {
            if (made)
                download(
                    `nadrevo-${made.what}-${made.seed}.${id.endsWith('csv') ? 'csv' : 'jsonl'}`,
                    format(made.records),
                    type,
                );
        });

    fields['people-count'].max = maxCount;
    fillChoices();
    showRecordOptions();
    return {
        make,
        render() {
            fillChoices();
            if (made) show();
        },
    };
}
