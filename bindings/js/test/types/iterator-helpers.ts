// With the library of a runtime that has iterator helpers, the numbers take them.
import { generateIter } from 'nadrevo';

export const two: string[] = generateIter({ count: 5 }).take(2).toArray();
