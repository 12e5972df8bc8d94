/* The floor for a run on a small file: a static program that starts and ends. */
int main(void) { return 0; }
