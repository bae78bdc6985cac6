// A TypeScript user of the package: compiles under --strict.
import {
    complete,
    decode,
    generate,
    generateIter,
    kinds,
    regions,
    validate,
    version,
    type Completion,
    type Decoding,
    type GenerateOptions,
    type KindName,
    type Validation,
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
    seed: 7,
    unique: true,
    rule: 'current',
});
const options: GenerateOptions = { kind: 'resident', category: 'foreign', region: 'all', count: 5 };
const lazily: IterableIterator<string> = generate({ ...options, iterate: true });
let total = 0;
for (const number of generateIter({ kind: 'donation-code', count: 1000000 }))
    total += number.length;
const failing: string[] = generate({ kind: 'certificate', invalid: 'length', count: 5 });
const checked: Validation = validate('A800000014', { kinds: ['resident'] });
const pasted: string | undefined = validate(' a1234-56789', { clean: true, rule: 'legacy' }).input;
const completed: Completion = complete('A12345678');
const checkedAll: Validation[] = validate(['A123456789', '04595252']);
const kind: KindName | null = checked.kind;
const facts: Decoding = decode('AC12345679');
const sex: 'male' | 'female' | undefined = facts.sex;
const issued: string[] = regions()
    .filter((row) => row.issued)
    .map((row) => row.letter);
const names: KindName[] = kinds().map((each) => each.name);
export { numbers, business, lazily, total, failing, checkedAll, pasted, completed };
export { kind, sex, issued, names, version };
