// nadrevo/jest: test bodies given numbers from a seed of their own.
import type { Seeded } from 'nadrevo';

/**
 * The test function for body, which is given the calls that draw, from a seed of the test's own;
 * a failure's message ends with "replay with NADREVO_SEED=…", and NADREVO_SEED gives every test
 * that seed.
 */
export function seededTest(body: (nadrevo: Seeded) => unknown): () => unknown;
