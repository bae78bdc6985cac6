// A TypeScript user of the package: compiles under --strict.
import {
    capacity,
    complete,
    decode,
    generate,
    generateIter,
    generateOne,
    kinds,
    numberAt,
    regions,
    seed,
    seeded,
    validate,
    version,
    type Completion,
    type Decoding,
    type GenerateOptions,
    type KindName,
    type NumberIterator,
    type Reason,
    type Validation,
    type CategoryCode,
    type Lang,
    type SexCode,
} from 'nadrevo';

const numbers: string[] = generate({
    kind: 'national',
    region: 'B',
    sex: 'male',
    seed: 1000000000,
});
const business: string[] = generate({
    kind: 'business',
    count: 3,
    seed: 7n,
    unique: true,
    rule: 'current',
});
const options: GenerateOptions = { kind: 'resident', category: 'foreign', region: 'all', count: 5 };
const lazily: NumberIterator = generate({ ...options, iterate: true });
declare const lazy: boolean;
const either: string[] | NumberIterator = generate({ iterate: lazy });
let total = 0;
for (const number of generateIter({ kind: 'donation-code', count: 1000000 }))
    total += number.length;
const places: string[] = [
    generateOne({ region: '台中市(B)', rng: Math.random }),
    generateOne({ kind: 'resident', region: 21, category: '7' }),
    generateOne({ kind: 'resident-old', region: 'issued' }),
];
const failing: string[] = generate({ kind: 'certificate', invalid: 'length', count: 5 });
const start: number = seed();
const replayed: string = seeded(start).generateOne({ kind: 'business' });
const first: string = numberAt({ kind: 'national', region: 'A' }, 0);
const allowed: number = capacity({ kind: 'business', rule: 'current' });

// A validation narrows on valid: a valid one has a kind, an invalid one a reason and a message.
function why(text: unknown): string {
    const checked = validate(text, { kinds: ['resident'] });
    if (!checked.valid) {
        const reason: Reason = checked.reason;
        return `${reason}: ${checked.message.toUpperCase()}`;
    }
    const kind: KindName = checked.kind;
    return kind;
}
declare const pasted: string | string[];
const oneOrMany: Validation | Validation[] = validate(pasted, { clean: true, rule: 'legacy' });
const typed: string | undefined = validate(' a1234-56789', { clean: true }).input;
const checkedAll: Validation[] = validate(['A123456789', '04595252']);
const completed: Completion = complete('A12345678');
const facts: Decoding = decode('AC12345679', { lang: 'zh-TW' });
const sex: SexCode | undefined = facts.sex_code;
const phrase: string | undefined = facts.sex;
// The codes are unions a program can branch on exhaustively.
function group(code: CategoryCode): string {
    switch (code) {
        case 'foreign':
        case 'unregistered-national':
        case 'hong-kong-macao':
        case 'mainland-china':
        case 'national-or-chinese':
            return code;
    }
}
const grouped: string = facts.category_code ? group(facts.category_code) : '';
const lang: Lang = 'zh-TW';
const chinese: string | null = validate('A123456788', { lang }).message;
const whyNot: string | null = complete('A1234567', { lang }).message;
const issued: string[] = regions()
    .filter((row) => row.issued)
    .map((row) => row.letter);
const names: KindName[] = kinds().map((each) => each.name);
export { numbers, business, lazily, either, total, places, failing, replayed, first, allowed };
export { why, oneOrMany, typed, checkedAll, completed, sex, issued, names, version };
export { phrase, grouped, chinese, whyNot };
